#include "fixtures/spielumgebung.h"
#include "platform/aufdownwahl.h"
#include "setup/fae.h"
#include "strategy/haupt.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <functional>

using namespace tessaron;

namespace {

struct Einkauf : Spielumgebung {
    fae* e = nullptr;
    // `tabellen` changes the rule tables before the screen is first shown.
    void starten(int spieler, const std::function<void()>& tabellen = {}) {
        tabellenaufbau(m);
        if (tabellen) tabellen();
        m.spieleranzahl = static_cast<Integer>(spieler);
        for (int p = 1; p <= spieler; ++p) {
            m.staatskasse(p) = 150;
            m.regentennamen(p) = "Regent" + QString::number(p);
            m.landnamen(p) = "Staat" + QString::number(p);
            m.spielerfarbe(p) = static_cast<Integer>(p * 3);
            m.regierungsform(p) = 1;
        }
        m.aktspieler = 3; // the screen sets it back itself
        e = &b->zeigen<fae>();
    }
    AufDownWahl* zaehler(int k, int i) { return e->zaehler[k - 1][i]; }
    QString anzahl(int k, int i) { return e->anzahlen[k - 1][i]->text(); }
    void hoch(int k, int i, int mal = 1) {
        for (int n = 0; n < mal; ++n) QTest::mouseClick(zaehler(k, i)->hoch(), Qt::LeftButton);
    }
};

TEST_F(Einkauf, TitelUndNurDreiZeilenSichtbar) {
    starten(2);
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_EQ(e->windowTitle(), "Einheiten-Auswahl Spieler  1");
    EXPECT_EQ(e->Label57->text(), "Regent1, im Gebiet von Staat1 im Zug  0");
    EXPECT_EQ(e->ueberschriften[7]->text(), QString::fromUtf8("Sprengköpfe"));
    int sichtbar = 0;
    for (int k = 1; k <= 8; ++k)
        for (std::size_t i = 0; i < e->namen[k - 1].size(); ++i)
            sichtbar += e->namen[k - 1][i]->isVisible() + e->anzahlen[k - 1][i]->isVisible() +
                        e->zaehler[k - 1][i]->isVisible();
    EXPECT_EQ(sichtbar, 9);
    EXPECT_TRUE(e->namen[0][1]->isVisible());
    EXPECT_EQ(e->namen[5][0]->text(), QString::fromUtf8("Küstentransporter"));
    EXPECT_TRUE(e->namen[5][0]->isVisible());
    EXPECT_EQ(e->zaehler[1][0]->geometry().x(), 368);
    EXPECT_EQ(e->namen[1][2]->width(), 132);
}

TEST_F(Einkauf, KaufGrenzeBeispiel) {
    starten(1);
    hoch(6, 0, 3);
    EXPECT_EQ(anzahl(6, 0), "3");
    EXPECT_EQ(gesamtkosten(m, e->zaehlerstaende()), 138);
    hoch(6, 0); // 184 > 150
    EXPECT_EQ(anzahl(6, 0), "3");
    hoch(1, 0); // 151 > 150
    EXPECT_EQ(anzahl(1, 0), "0");
    EXPECT_EQ(zaehler(1, 0)->value(), 0);
}

TEST_F(Einkauf, GenauDieKasseWirdAngenommenUndGebucht) {
    starten(1);
    m.staatskasse(1) = 151;
    hoch(6, 0, 3);
    hoch(1, 0); // 138 + 13 = 151
    EXPECT_EQ(anzahl(1, 0), "1");
    QTest::mouseClick(zaehler(1, 1)->runter(), Qt::LeftButton); // at 0: nothing
    EXPECT_EQ(zaehler(1, 1)->value(), 0);
    QTest::mouseClick(e->Command1, Qt::LeftButton);
    EXPECT_EQ(m.staatskasse(1), 0);
    EXPECT_TRUE(verschwunden(*e));
    ASSERT_TRUE(sichtbar<haupt>());
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_EQ(schirm<haupt>().Label1->text(), "Regent1, im Gebiet von Staat1 im Zug  0");
}

TEST_F(Einkauf, ZweiterSpielerErbtDieZaehler) {
    starten(2);
    hoch(1, 1, 2); // 28
    QTest::mouseClick(e->Command1, Qt::LeftButton);
    EXPECT_EQ(m.staatskasse(1), 122);
    EXPECT_EQ(m.aktspieler, 2);
    EXPECT_EQ(e->windowTitle(), "Einheiten-Auswahl Spieler  2");
    EXPECT_TRUE(e->Label57->text().startsWith("Regent2"));
    EXPECT_EQ(e->Label57->palette().color(e->Label57->backgroundRole()),
              QColor(128, 128, 0)); // colour 6
    EXPECT_EQ(anzahl(1, 1), "2");
    QTest::mouseClick(e->Command1, Qt::LeftButton);
    EXPECT_EQ(m.staatskasse(2), 122);
    EXPECT_TRUE(sichtbar<haupt>());
}

TEST_F(Einkauf, ZaehlerGehtBis32767UndSprengkopfNie) {
    starten(1);
    zaehler(8, 0)->setValue(1); // a hidden warhead row: taken back at once
    EXPECT_EQ(zaehler(8, 0)->value(), 0);
    m.staatskasse(1) = 1000000;
    zaehler(1, 0)->setValue(40000);
    EXPECT_EQ(zaehler(1, 0)->value(), 32767);
    EXPECT_EQ(anzahl(1, 0), "32767");
}

TEST_F(Einkauf, JederSpielerSiehtSeineEigeneZeile) {
    // Karabiner only in row 2, Bomber A only in row 3: the rows are player numbers, not the
    // players' countries (player 1 holds country 2, player 2 country 3).
    starten(2, [&] {
        m.infanterie.verfuegbarkeit(2, 3) = wahr;
        m.luftwaffe.verfuegbarkeit(3, 3) = wahr;
        m.spielerstaat(1) = 2;
        m.spielerstaat(2) = 3;
    });
    EXPECT_FALSE(e->namen[0][2]->isVisible());
    EXPECT_FALSE(e->zaehler[0][2]->isVisible());
    EXPECT_FALSE(e->namen[3][2]->isVisible());
    QTest::mouseClick(e->Command1, Qt::LeftButton);
    EXPECT_TRUE(e->namen[0][2]->isVisible());
    EXPECT_TRUE(e->anzahlen[0][2]->isVisible());
    EXPECT_TRUE(e->zaehler[0][2]->isVisible());
    EXPECT_FALSE(e->namen[3][2]->isVisible());
}

// The design's layout exceptions, which the every-screen test takes from the table.
TEST(Einheitenbloecke, AusnahmenDesEntwurfs) {
    const struct {
        int k, i, namensbreite, zaehlerx;
    } faelle[] = {
        {1, 0, 1800, 2550}, {2, 0, 1800, 5520}, {2, 2, 1980, 5520},
        {2, 7, 1800, 5520}, {3, 5, 1800, 8550}, {5, 0, 1950, 2550},
        {5, 4, 1950, 2550}, {6, 2, 1800, 5550}, {8, 3, 1800, 11550},
    };
    for (const auto& f : faelle) {
        const Einheitenblock& b = einheitenbloecke[static_cast<std::size_t>(f.k - 1)];
        EXPECT_EQ(b.namenbreite(f.i), f.namensbreite) << f.k << "/" << f.i;
        EXPECT_EQ(b.x + b.zaehlerabstand, f.zaehlerx) << f.k;
    }
}

// Lowest row of light pixels inside a label's rectangle on the rendered screen: the line the
// text stands on, as a player sees it (for texts without descenders).
int grundlinie(const QImage& bild, const QWidget* w) {
    const QRect r = w->geometry();
    for (int y = r.bottom(); y >= r.top(); --y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(bild.pixel(x, y)) > 128) return y;
    return -1;
}

TEST_F(Einkauf, AnzahlenStehenAufDerZeileIhrerNamen) {
    // Every row shown, so both rows of columns are compared.
    starten(1, [&] {
        auto alle = [](auto& kategorie) {
            for (int i = 1; i <= kategorie.anzahl(); ++i) kategorie.verfuegbarkeit(1, i) = wahr;
        };
        alle(m.infanterie), alle(m.kavallerie), alle(m.artillerie), alle(m.luftwaffe);
        alle(m.marine), alle(m.transporter), alle(m.raketen), alle(m.sprengkoepfe);
    });
    int zeilen = 0;
    const QImage bild = e->grab().toImage();
    for (int k = 1; k <= 8; ++k)
        for (std::size_t i = 0; i < e->namen[k - 1].size(); ++i) {
            const QLabel* name = e->namen[k - 1][i];
            const QLabel* anzahl = e->anzahlen[k - 1][i];
            // Names shrunk to fit their box stand a little higher; descenders reach lower.
            if (name->font().pixelSize() != anzahl->font().pixelSize() ||
                name->text().contains(QRegularExpression(QString::fromUtf8("[gjpqyß]"))))
                continue;
            ++zeilen;
            const int linie = grundlinie(bild, name);
            ASSERT_GE(linie, 0) << name->text().toStdString();
            EXPECT_EQ(grundlinie(bild, anzahl), linie) << name->text().toStdString();
        }
    EXPECT_GT(zeilen, 20);
}

// The first buyer, too, hears whose turn it is: the first counter takes the focus with the
// title line as it stands for player 1, and no other counter carries it.
TEST_F(Einkauf, ErsterKaeuferHoertDieTitelzeileAmErstenZaehler) {
    starten(2);
    const QString titel = "Regent1, im Gebiet von Staat1 im Zug  0";
    ASSERT_EQ(e->Label57->text(), titel);
    AufDownWahl* erster = zaehler(1, 0);
    ASSERT_TRUE(erster->isVisible());
    EXPECT_EQ(e->focusWidget(), erster);
    EXPECT_TRUE(erster->accessibleDescription().startsWith(titel))
        << erster->accessibleDescription().toStdString();
    for (int k = 1; k <= 8; ++k)
        for (std::size_t i = 0; i < e->zaehler[k - 1].size(); ++i)
            if (zaehler(k, int(i)) != erster) {
                EXPECT_TRUE(zaehler(k, int(i))->accessibleDescription().isEmpty()) << k << i;
            }
}

} // namespace

// The map screen without a mouse: Tab reaches the map, the arrows move a marker over it, and
// Return or Space picks the marked cell exactly as a click would.

#include "fixtures/spielumgebung.h"
#include "fixtures/zugangsmitschrift.h"
#include "platform/bildflaeche.h"
#include "setup/fac.h"
#include "worldmap/fad.h"
#include "worldmap/kartenwahl.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

using namespace tessaron;

namespace {

struct Kartentasten : Spielumgebung {
    fad* k = nullptr;
    void SetUp() override {
        Spielumgebung::SetUp();
        tabellenaufbau(m);
        m.spieleranzahl = 2;
        b->zeigen<fac>();
        m.spielerfarbe(1) = 4;
        b->holen<fad>().takt = 0;
        schirm<fac>().Command2_Click();
        k = &schirm<fad>();
        abwarten([this] { return !k->erzeugtGerade(); });
        ASSERT_TRUE(QTest::qWaitForWindowActive(k));
    }
    // Tab from the buttons onto the map, as a keyboard player does.
    void aufDieKarte() {
        for (int i = 0; i < 6 && QApplication::focusWidget() != k->flaeche; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), k->flaeche);
    }
    // Moves the marker to the cell with arrow keys, ten cells a step with Shift first.
    void hin(Zelle ziel) {
        auto gehe = [this](int abstand, Qt::Key vor, Qt::Key zurueck) {
            const Qt::Key taste = abstand > 0 ? vor : zurueck;
            for (int i = 0; i < std::abs(abstand) / 10; ++i)
                QTest::keyClick(k->flaeche, taste, Qt::ShiftModifier);
            for (int i = 0; i < std::abs(abstand) % 10; ++i) QTest::keyClick(k->flaeche, taste);
        };
        gehe(ziel.x - k->markierung().x, Qt::Key_Right, Qt::Key_Left);
        gehe(ziel.y - k->markierung().y, Qt::Key_Down, Qt::Key_Up);
        ASSERT_EQ(k->markierung().x, ziel.x);
        ASSERT_EQ(k->markierung().y, ziel.y);
    }
    Zelle landzelle(int land) {
        for (int y = 1; y <= kartenhoehe; ++y)
            for (int x = 1; x <= kartenbreite; ++x)
                if (m.karte(x, y) == land) return {x, y};
        return {};
    }
    Zelle wasserzelle() { return landzelle(0); }
    bool landInFarbe(int land, int farbe) {
        for (int y = 1; y <= kartenhoehe; ++y)
            for (int x = 1; x <= kartenbreite; ++x)
                if (m.karte(x, y) == land &&
                    k->flaeche->bild().pixelIndex(zellenlinks(kartenbildmass, {x, y}),
                                                  zellenoben(kartenbildmass, {x, y})) != farbe)
                    return false;
        return true;
    }
    QString beschreibung() {
        return QAccessible::queryAccessibleInterface(k->flaeche)->text(QAccessible::Description);
    }
};

// Space and Return pick as a click: the country taken and coloured, the text shown, a country
// another player holds refused with its owner named, and the mouse still picking as before.
TEST_F(Kartentasten, TastenWaehlenWieEinKlick) {
    aufDieKarte();
    const Zelle a = landzelle(7);
    hin(a);
    QTest::keyClick(k->flaeche, Qt::Key_Space);
    EXPECT_EQ(m.spielerstaat(1), 7);
    EXPECT_TRUE(landInFarbe(7, 4));
    const QString text = QStringLiteral("Koordinate: %1 | %2\r\nLand: 7\r\n").arg(a.x).arg(a.y) +
                         QString::fromUtf8("Größe: ") + QString::number(m.landgroesse(7)) +
                         QStringLiteral("\r\nBesitzer: Spieler 1");
    EXPECT_EQ(k->Label1->text(), text);
    EXPECT_EQ(beschreibung(), QString::fromUtf8("Gewählt\r\n") + text);

    m.spielerstaat(2) = 9;
    const Zelle b9 = landzelle(9);
    hin(b9);
    QTest::keyClick(k->flaeche, Qt::Key_Return);
    EXPECT_EQ(m.spielerstaat(1), 7) << "held by player 2";
    EXPECT_TRUE(k->Label1->text().endsWith("Besitzer: Spieler 2"));
    EXPECT_TRUE(beschreibung().startsWith("Schon vergeben an Spieler 2\r\n"));

    const Zelle c = landzelle(12);
    QTest::mouseClick(k->flaeche, Qt::LeftButton, {},
                      {zellenlinks(kartenbildmass, c) + 1, zellenoben(kartenbildmass, c) + 1});
    EXPECT_EQ(m.spielerstaat(1), 12);
    EXPECT_TRUE(landInFarbe(7, 15)) << "the earlier pick white again";
    EXPECT_EQ(k->markierung().x, b9.x) << "the mouse leaves the marker where it was";

    hin(wasserzelle());
    QTest::keyClick(k->flaeche, Qt::Key_Enter, Qt::KeypadModifier);
    // Water, with every player holding a country: the pick is given up, as by a click.
    EXPECT_EQ(m.spielerstaat(1), 0);
    EXPECT_TRUE(landInFarbe(12, 15));
    EXPECT_TRUE(k->Label1->text().startsWith("Koordinate:"));
    EXPECT_TRUE(beschreibung().endsWith("\r\nWasser")) << "the label shows no word for it";
}

// The marker stops at the map's edges.
TEST_F(Kartentasten, MarkierungBleibtAufDerKarte) {
    aufDieKarte();
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(k->flaeche, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(k->flaeche, Qt::Key_Up, Qt::ShiftModifier);
    }
    EXPECT_EQ(k->markierung().x, 1);
    EXPECT_EQ(k->markierung().y, 1);
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(k->flaeche, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(k->flaeche, Qt::Key_Down, Qt::ShiftModifier);
    }
    EXPECT_EQ(k->markierung().x, kartenbreite);
    EXPECT_EQ(k->markierung().y, kartenhoehe);
    EXPECT_EQ(beschreibung(), zellenansage(m, {kartenbreite, kartenhoehe}));
}

// Drawn over the map while the map has the focus, around the marked cell only; the map's
// own pixels never change, and without the focus nothing is drawn.
TEST_F(Kartentasten, MarkierungNurMitFokusUndUeberDerKarte) {
    const QImage karte = k->flaeche->bild().convertToFormat(QImage::Format_RGB32);
    auto gezeigt = [this] {
        return k->flaeche->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(gezeigt(), karte);
    aufDieKarte();
    hin({30, 20});
    const QImage mit = gezeigt();
    EXPECT_NE(mit, karte);
    const QRect um(zellenlinks(kartenbildmass, {30, 20}) - 3,
                   zellenoben(kartenbildmass, {30, 20}) - 3, 10, 10);
    for (int y = 0; y < karte.height(); ++y)
        for (int x = 0; x < karte.width(); ++x)
            if (!um.contains(x, y)) {
                ASSERT_EQ(mit.pixel(x, y), karte.pixel(x, y)) << x << "," << y;
            }
    EXPECT_EQ(k->flaeche->bild().convertToFormat(QImage::Format_RGB32), karte);
    QTest::keyClick(k->flaeche, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), k->flaeche);
    EXPECT_EQ(gezeigt(), karte);
}

// A click does not give the map the focus: a mouse player never sees the marker.
TEST_F(Kartentasten, MausBringtKeineMarkierung) {
    const Zelle a = landzelle(5);
    QTest::mouseClick(k->flaeche, Qt::LeftButton, {},
                      {zellenlinks(kartenbildmass, a) + 1, zellenoben(kartenbildmass, a) + 1});
    EXPECT_EQ(m.spielerstaat(1), 5);
    EXPECT_NE(QApplication::focusWidget(), k->flaeche);
}

using Kartenleser = Zugangsmitschrift<Kartentasten, QAccessible::Focus>;

// A screen reader speaks what takes the focus; every step of the marker, and every pick, is
// told as the focus moving to the marked cell, named by the cell's text, as a part of the map.
TEST_F(Kartenleser, JederSchrittUndJedeWahlWirdGesagt) {
    aufDieKarte();
    QAccessibleInterface* karte = QAccessible::queryAccessibleInterface(k->flaeche);
    const Zelle a = landzelle(7);
    hin(a);
    gehoert.clear();
    for (int i = 0; i < 3; ++i) QTest::keyClick(k->flaeche, Qt::Key_Right);
    for (int i = 0; i < 3; ++i) QTest::keyClick(k->flaeche, Qt::Key_Left);
    ASSERT_EQ(gehoert.size(), 6u);
    const int spalten[] = {1, 2, 3, 2, 1, 0};
    for (std::size_t i = 0; i < gehoert.size(); ++i) {
        EXPECT_EQ(gehoert[i].rolle, QAccessible::ListItem);
        EXPECT_EQ(gehoert[i].name, zellenansage(m, {a.x + spalten[i], a.y})) << i;
        EXPECT_TRUE(gehoert[i].fokussiert);
        EXPECT_EQ(gehoert[i].eltern, karte);
    }
    ASSERT_NE(karte->focusChild(), nullptr);
    EXPECT_EQ(karte->focusChild()->text(QAccessible::Name), zellenansage(m, a));
    EXPECT_EQ(karte->indexOfChild(karte->focusChild()), karte->childCount() - 1);

    QTest::keyClick(k->flaeche, Qt::Key_Return);
    ASSERT_EQ(gehoert.size(), 7u);
    EXPECT_TRUE(gehoert.back().name.endsWith("Besitzer: Spieler 1"));
    // Each press is answered, the same one again too, though the cell says the same.
    QTest::keyClick(k->flaeche, Qt::Key_Return);
    ASSERT_EQ(gehoert.size(), 8u);
    EXPECT_EQ(gehoert.back().name, gehoert[6].name);
    EXPECT_TRUE(gehoert.back().name.startsWith(QString::fromUtf8("Gewählt\r\n")));
    gehoert.pop_back();
    // A mouse pick elsewhere, with the map still focused, gives the marked cell up: the marker
    // stays, and nothing is told, though the marked cell's owner is gone.
    const Zelle c = landzelle(12);
    const QString gesagt = gehoert.back().name;
    QTest::mouseClick(k->flaeche, Qt::LeftButton, {},
                      {zellenlinks(kartenbildmass, c) + 1, zellenoben(kartenbildmass, c) + 1});
    ASSERT_EQ(m.spielerstaat(1), 12);
    ASSERT_EQ(QApplication::focusWidget(), k->flaeche);
    ASSERT_NE(zellentext(m, a), gesagt);
    EXPECT_EQ(gehoert.size(), 7u) << "a mouse pick tells no focus";
    QTest::keyClick(k->flaeche, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(k->flaeche, Qt::Key_Tab);
    EXPECT_EQ(karte->focusChild(), nullptr) << "without the focus no cell is focused";
}

// A new map made from "Neue Karte!" changes what the marked cell says, but the focus stays on
// the button: a screen reader hears no cell of a map the player has left.
TEST_F(Kartenleser, NeueKarteSagtKeineZelleWennDerKnopfDenFokusHat) {
    aufDieKarte();
    hin(landzelle(7));
    // A size the new map will not have, told for the marked cell, so its text must change.
    m.landgroesse(7) = static_cast<Integer>(m.landgroesse(7) + 1000);
    QTest::keyClick(k->flaeche, Qt::Key_Right);
    QTest::keyClick(k->flaeche, Qt::Key_Left);
    const QString vorher = beschreibung();
    for (int i = 0; i < 6 && QApplication::focusWidget() != k->Command2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), k->Command2);
    gehoert.clear();
    QTest::keyClick(k->Command2, Qt::Key_Space);
    ASSERT_TRUE(k->erzeugtGerade());
    abwarten([this] { return !k->erzeugtGerade(); });
    ASSERT_NE(beschreibung(), vorher);
    for (const Zugangsmeldung& g : gehoert)
        EXPECT_NE(g.rolle, QAccessible::ListItem) << g.name.toStdString();
}

} // namespace

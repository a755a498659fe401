// Clicks that arrive after a screen has hidden itself, or after it has passed to the next
// player, as quick double clicks on a busy machine deliver them: they must do nothing, and
// the player number stays in range.

#include "fixtures/spielumgebung.h"
#include "fixtures/zellenpunkt.h"
#include "platform/aufdownwahl.h"
#include "platform/bildflaeche.h"
#include "setup/fac.h"
#include "setup/fae.h"
#include "strategy/haupt.h"
#include "worldmap/fad.h"
#include "worldmap/kartenbild.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QToolButton>

using namespace tessaron;

namespace {

struct SpaeteEingabe : Spielumgebung {
    void spieler(int n) {
        tabellenaufbau(m);
        m.spieleranzahl = static_cast<Integer>(n);
        for (int p = 1; p <= n; ++p) {
            m.staatskasse(p) = 150;
            m.regentennamen(p) = "Regent" + QString::number(p);
            m.landnamen(p) = "Staat" + QString::number(p);
            m.spielerfarbe(p) = static_cast<Integer>(p + 1);
            m.regierungsform(p) = 1;
        }
    }
};

// How two clicks on one button reach the program: waiting together in the queue, as a busy
// machine leaves them, or as a double click whose second press comes after the first click
// was handled, as on a quick one.
enum class Weg { Schlange, Doppelklick };

const char* name(Weg w) {
    return w == Weg::Schlange ? "Schlange" : "Doppelklick";
}

void PrintTo(Weg w, std::ostream* os) {
    *os << name(w);
}

void zweiKlicks(QPushButton* k, Weg weg) {
    const QPointF p = k->rect().center();
    const ulong ab = static_cast<ulong>(QTest::lastMouseTimestamp) + 1000;
    const ulong abstand = weg == Weg::Schlange ? 1000 : 150;
    std::vector<QMouseEvent*> folge;
    auto maus = [&](QEvent::Type typ, ulong zeit) {
        const bool los = typ == QEvent::MouseButtonRelease;
        folge.push_back(new QMouseEvent(typ, p, k->mapToGlobal(p), Qt::LeftButton,
                                        los ? Qt::NoButton : Qt::LeftButton, {}));
        folge.back()->setTimestamp(zeit);
    };
    for (ulong i = 0; i < 2; ++i) {
        const ulong zeit = ab + i * abstand;
        maus(QEvent::MouseButtonPress, zeit);
        if (i == 1 && weg == Weg::Doppelklick) maus(QEvent::MouseButtonDblClick, zeit);
        maus(QEvent::MouseButtonRelease, zeit + 60);
    }
    QTest::lastMouseTimestamp = static_cast<int>(ab + 2 * abstand + 1000);
    for (QMouseEvent* e : folge) {
        if (weg == Weg::Schlange) {
            QCoreApplication::postEvent(k, e);
        } else {
            QApplication::sendEvent(k, e);
            delete e;
        }
    }
    QCoreApplication::processEvents();
}

struct Uebergabe : SpaeteEingabe, ::testing::WithParamInterface<Weg> {};

TEST_F(SpaeteEingabe, ZweiterKlickNachDemLetztenEinkauf) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        TearDown();
        SetUp();
        spieler(n);
        fae& e = b->zeigen<fae>();
        QTest::mouseClick(e.zaehler[0][0]->hoch(), Qt::LeftButton);
        for (int p = 1; p <= n; ++p) {
            QTest::mouseClick(e.Command1, Qt::LeftButton);
            EXPECT_GE(m.aktspieler, 1);
            EXPECT_LE(m.aktspieler, m.spieleranzahl);
        }
        ASSERT_TRUE(sichtbar<haupt>());
        ASSERT_FALSE(e.isVisible());
        const Long kasse = m.staatskasse(1);
        for (int i = 0; i < 3; ++i) QTest::mouseClick(e.Command1, Qt::LeftButton);
        EXPECT_EQ(m.staatskasse(1), kasse);
        EXPECT_EQ(m.aktspieler, 1);
        // Even a handler called straight, past the guard, keeps the number in range.
        e.Command1_Click();
        EXPECT_GE(m.aktspieler, 1);
        EXPECT_LE(m.aktspieler, m.spieleranzahl);
    }
}

TEST_F(SpaeteEingabe, ZweiterKlickNachDemLetztenSpielerUeberschreibtNichts) {
    spieler(1);
    m.regentennamen(1) = "";
    m.landnamen(1) = "";
    fac& s = b->zeigen<fac>();
    m.spielerstaat(1) = 17;
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    ASSERT_TRUE(sichtbar<fae>());
    ASSERT_FALSE(s.isVisible());
    const Module1 vorher = m;
    s.spielername->setText("Spaet");
    s.spielerland->setText("Spaetland");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    QTest::keyClick(&s, Qt::Key_Return);
    EXPECT_EQ(m.regentennamen(1), "Mustermann");
    EXPECT_EQ(m.landnamen(1), vorher.landnamen(1));
    EXPECT_EQ(m.laendernamen, vorher.laendernamen);
    EXPECT_EQ(m.kriegsstatus, vorher.kriegsstatus);
    EXPECT_EQ(m.friedensstatus, vorher.friedensstatus);
    EXPECT_EQ(m.staatskasse(1), vorher.staatskasse(1));
    EXPECT_EQ(m.spielerfarbe(1), vorher.spielerfarbe(1));
    EXPECT_EQ(m.aktspieler, 1);
}

TEST_P(Uebergabe, ZweiterKlickAufWeiterUeberspringtDenZweitenEinkaufNicht) {
    spieler(2);
    fae& e = b->zeigen<fae>();
    QTest::mouseClick(e.zaehler[0][0]->hoch(), Qt::LeftButton);
    zweiKlicks(e.Command1, GetParam());
    EXPECT_EQ(m.aktspieler, 2);
    EXPECT_TRUE(e.isVisible());
    EXPECT_FALSE(sichtbar<haupt>());
    EXPECT_LT(m.staatskasse(1), 150);
    EXPECT_EQ(m.staatskasse(2), 150);
    // Player 2's own clicks, made after the hand-over, count.
    zweiKlicks(e.Command1, Weg::Schlange);
    EXPECT_TRUE(sichtbar<haupt>());
}

TEST_P(Uebergabe, ZweiterKlickAufNaechsterMeldetDemZweitenNichts) {
    spieler(2);
    fac& s = b->zeigen<fac>();
    m.spielerstaat(1) = 17;
    zweiKlicks(s.Command1, GetParam());
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(m.aktspieler, 2);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(m.regentennamen(1), "Mustermann");
    EXPECT_EQ(s.spielername->text(), "");
    // Player 2's own clicks, made after the hand-over, are checked as usual.
    zweiKlicks(s.Command1, Weg::Schlange);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.front().titel, "Falscher Name");
}

INSTANTIATE_TEST_SUITE_P(Wege, Uebergabe, ::testing::Values(Weg::Schlange, Weg::Doppelklick),
                         [](const auto& info) { return name(info.param); });

// Two strokes of a key on the focused button, as a quick hand gives them: struck twice, or
// struck and at once struck again and held until the keyboard repeats it.
enum class Anschlag { Doppelt, Gehalten };

struct Tastenfall {
    Qt::Key taste;
    Anschlag anschlag;
};

std::string tastenfallname(const ::testing::TestParamInfo<Tastenfall>& info) {
    return std::string(info.param.taste == Qt::Key_Space ? "Leertaste" : "Eingabe") +
           (info.param.anschlag == Anschlag::Doppelt ? "Doppelt" : "Gehalten");
}

void PrintTo(const Tastenfall& f, std::ostream* os) {
    *os << tastenfallname({f, 0});
}

// A key event with the window system's time, to whatever has the focus on the screen then.
void taste(QWidget& schirm, Qt::Key k, QEvent::Type typ, ulong zeit, bool wiederholt = false) {
    QKeyEvent e(typ, k, Qt::NoModifier, k == Qt::Key_Space ? " " : "\r", wiederholt);
    e.setTimestamp(zeit);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::sendEvent(schirm.focusWidget() ? schirm.focusWidget() : &schirm, &e);
}

ulong tastenzeit = 1000000; // far from the mouse's, and further on for every stroke

ulong doppelklickzeit() {
    return static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void anschlag(QWidget& schirm, Qt::Key k, ulong druck, ulong los) {
    taste(schirm, k, QEvent::KeyPress, druck);
    taste(schirm, k, QEvent::KeyRelease, los);
}

void zweiAnschlaege(QWidget& schirm, const Tastenfall& f) {
    const ulong t = tastenzeit += 100000;
    anschlag(schirm, f.taste, t, t + 60);
    if (f.anschlag == Anschlag::Doppelt) {
        anschlag(schirm, f.taste, t + 150, t + 210);
        return;
    }
    taste(schirm, f.taste, QEvent::KeyPress, t + 120);
    for (ulong i = 0; i < 4; ++i) { // the repeat starts after the keyboard's delay
        const ulong wieder = t + 120 + 600 + 30 * i;
        taste(schirm, f.taste, QEvent::KeyRelease, wieder, true);
        taste(schirm, f.taste, QEvent::KeyPress, wieder, true);
    }
    taste(schirm, f.taste, QEvent::KeyRelease, t + 900);
}

struct Tastenuebergabe : SpaeteEingabe, ::testing::WithParamInterface<Tastenfall> {};

TEST_P(Tastenuebergabe, WeiterGibtNurEinmalWeiter) {
    spieler(3);
    fae& e = b->zeigen<fae>();
    QTest::mouseClick(e.zaehler[0][0]->hoch(), Qt::LeftButton);
    e.Command1->setFocus();
    zweiAnschlaege(e, GetParam());
    EXPECT_EQ(m.aktspieler, 2);
    EXPECT_TRUE(e.isVisible());
    EXPECT_LT(m.staatskasse(1), 150);
    EXPECT_EQ(m.staatskasse(2), 150);
    EXPECT_TRUE(e.Label57->text().startsWith("Regent2"));
}

TEST_P(Tastenuebergabe, NaechsterMeldetDemZweitenNichts) {
    spieler(2);
    fac& s = b->zeigen<fac>();
    m.spielerstaat(1) = 17;
    s.Command1->setFocus();
    zweiAnschlaege(s, GetParam());
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(m.aktspieler, 2);
    EXPECT_EQ(m.regentennamen(1), "Mustermann");
    EXPECT_EQ(s.spielername->text(), "");
}

INSTANTIATE_TEST_SUITE_P(Tasten, Tastenuebergabe,
                         ::testing::Values(Tastenfall{Qt::Key_Space, Anschlag::Doppelt},
                                           Tastenfall{Qt::Key_Space, Anschlag::Gehalten},
                                           Tastenfall{Qt::Key_Return, Anschlag::Doppelt},
                                           Tastenfall{Qt::Key_Return, Anschlag::Gehalten}),
                         tastenfallname);

// Held down through the hand-over, the key repeats long after the double-click interval:
// still the one press.
TEST_F(SpaeteEingabe, GehaltenesEingabeGibtNurEinmalWeiter) {
    spieler(3);
    fae& e = b->zeigen<fae>();
    e.Command1->setFocus();
    const ulong t = tastenzeit += 100000;
    taste(e, Qt::Key_Return, QEvent::KeyPress, t);
    for (ulong i = 0; i < 20; ++i) {
        const ulong wieder = t + 600 + 40 * i;
        taste(e, Qt::Key_Return, QEvent::KeyRelease, wieder, true);
        taste(e, Qt::Key_Return, QEvent::KeyPress, wieder, true);
    }
    taste(e, Qt::Key_Return, QEvent::KeyRelease, t + 1500);
    EXPECT_EQ(m.aktspieler, 2);
    EXPECT_TRUE(e.Label57->text().startsWith("Regent2"));
}

// A second stroke after the double-click interval is the next player's own.
TEST_F(SpaeteEingabe, BewussterZweiterAnschlagZaehlt) {
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(k);
        TearDown();
        SetUp();
        spieler(3);
        fae& e = b->zeigen<fae>();
        e.Command1->setFocus();
        const ulong t = tastenzeit += 100000;
        anschlag(e, k, t, t + 60);
        EXPECT_EQ(m.aktspieler, 2);
        e.Command1->setFocus();
        anschlag(e, k, t + doppelklickzeit() + 1, t + doppelklickzeit() + 61);
        EXPECT_EQ(m.aktspieler, 3);
    }
}

TEST_F(SpaeteEingabe, KartenklickNachOkayWaehltKeinLand) {
    spieler(1);
    b->zeigen<fac>();
    b->holen<fad>().takt = 0;
    schirm<fac>().Command2_Click();
    fad& k = schirm<fad>();
    QPoint punkt;
    for (int x = 2; x <= 103 && punkt.isNull(); ++x)
        for (int y = 2; y <= 64 && punkt.isNull(); ++y)
            if (m.karte(x, y) != 0) punkt = fixtur::zellenmitte(kartenbildmass, {x, y});
    ASSERT_FALSE(punkt.isNull());
    QTest::mouseClick(k.Command1, Qt::LeftButton);
    ASSERT_FALSE(k.isVisible());
    QTest::mouseClick(k.flaeche, Qt::LeftButton, {}, punkt);
    EXPECT_EQ(m.spielerstaat(1), 0);
    // The same click on the map in view does pick, so the one above really was dropped.
    schirm<fac>().Command2_Click();
    QTest::mouseClick(k.flaeche, Qt::LeftButton, {}, punkt);
    EXPECT_NE(m.spielerstaat(1), 0);
}

} // namespace

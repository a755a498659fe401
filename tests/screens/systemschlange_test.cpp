// Input as a platform plugin hands it over: queued in the window system's queue with the
// window system's time, delivered when the program next turns to it. What a player made before
// a screen stood painted for the next player does nothing, however long it waited; presses
// that act later than they arrive (a mnemonic, a held arrow) are judged when they act; a
// switch leaves nothing running on the screen it left.

#include "fixtures/einspieler.h"
#include "fixtures/spielumgebung.h"
#include "fixtures/strategiekarte.h"
#include "menus/faf.h"
#include "platform/aufdownwahl.h"
#include "setup/faa.h"
#include "setup/fab.h"
#include "setup/fac.h"
#include "setup/fae.h"
#include "strategy/haupt.h"
#include "turn/fzz.h"
#include "worldmap/kartenbild.h"
#include "worldmap/kartengenerator.h"

#include <QAccessible>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <qpa/qwindowsysteminterface.h>

using namespace tessaron;

namespace {

qint64 programmuhr = 0; // the input guard's clock
// The window system's clock runs at the same pace from a start of its own.
ulong systemstart = 0;

ulong systemzeit(qint64 t) {
    return systemstart + static_cast<ulong>(t);
}

using Schlange = QWindowSystemInterface::AsynchronousDelivery;

// A mouse event made at `t` on the control's middle, queued for the program.
void mausEinreihen(QWidget* ziel, QEvent::Type typ, qint64 t) {
    QWidget* fenster = ziel->window();
    const QPointF lokal = ziel->mapTo(fenster, ziel->rect().center());
    const Qt::MouseButtons gehalten =
        typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QWindowSystemInterface::handleMouseEvent<Schlange>(fenster->windowHandle(), systemzeit(t),
                                                       lokal, fenster->mapToGlobal(lokal), gehalten,
                                                       Qt::LeftButton, typ);
}

void klickEinreihen(QWidget* ziel, qint64 t) {
    mausEinreihen(ziel, QEvent::MouseButtonPress, t);
    mausEinreihen(ziel, QEvent::MouseButtonRelease, t + 80);
}

void tasteEinreihen(QWidget* fenster, Qt::Key k, qint64 t) {
    const QString text = k == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    for (QEvent::Type typ : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<Schlange>(
            fenster->windowHandle(), systemzeit(typ == QEvent::KeyPress ? t : t + 80), typ, k,
            Qt::NoModifier, text);
}

// The program turns to its queue at `t`.
void ausliefern(qint64 t) {
    programmuhr = t;
    QCoreApplication::processEvents();
}

// The program waits for input, so whatever it shows stands painted.
void warten() {
    QEventLoop schleife;
    QTimer::singleShot(0, &schleife, &QEventLoop::quit);
    schleife.exec();
}

struct Systemschlange : Spielumgebung {
    void SetUp() override {
        Spielumgebung::SetUp();
        programmuhr = 100000;
        systemstart = 7000000;
        b->eingabewache().uhr = [] { return programmuhr; };
    }
    void spieler(int n) { fixtur::kaeufer(m, n); }
    void welt() {
        tabellenaufbau(m);
        QImage bild = neuesKartenbild();
        Kartengenerator(m, zufall, bild).erzeugen();
        fixtur::einSpieler(m, 40, {"Regent", "Staat"});
    }
    // The player reaches for the control; the program, idle, takes the move at once.
    void hinzeigen(QWidget* ziel, qint64 t) {
        mausEinreihen(ziel, QEvent::MouseMove, t);
        ausliefern(t);
    }
};

// The program stands still (stopped, or busy painting) while the player clicks twice a
// second apart; then it goes on.
TEST_F(Systemschlange, ZweiKlicksAufWeiterUeberspringenDenZweitenEinkaufNicht) {
    spieler(2);
    fae& e = b->zeigen<fae>();
    warten();
    QTest::mouseClick(e.zaehler[0][0]->hoch(), Qt::LeftButton);
    hinzeigen(e.Command1, 200000);
    klickEinreihen(e.Command1, 201000);
    klickEinreihen(e.Command1, 202000);
    ausliefern(205000);
    EXPECT_EQ(m.aktspieler, 2);
    EXPECT_FALSE(sichtbar<haupt>());
    EXPECT_LT(m.staatskasse(1), 150);
    EXPECT_EQ(m.staatskasse(2), 150);
    // Player 2's own click, made once the screen stood, counts.
    warten();
    klickEinreihen(e.Command1, 206000);
    ausliefern(206000);
    EXPECT_TRUE(sichtbar<haupt>());
}

TEST_F(Systemschlange, ZweiKlicksAufNaechsterMeldenDemZweitenNichts) {
    spieler(2);
    fac& s = b->zeigen<fac>();
    m.spielerstaat(1) = 17;
    warten();
    hinzeigen(s.Command1, 200000);
    klickEinreihen(s.Command1, 201000);
    klickEinreihen(s.Command1, 202000);
    ausliefern(205000);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(m.aktspieler, 2);
    EXPECT_EQ(s.spielername->text(), "");
    warten();
    klickEinreihen(s.Command1, 206000);
    ausliefern(206000);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen.front().titel, "Falscher Name");
}

// Return struck twice on the focused "Weiter...", the second stroke waiting in the queue.
TEST_F(Systemschlange, ZweiAnschlaegeInDerSchlangeGebenNurEinmalWeiter) {
    spieler(3);
    fae& e = b->zeigen<fae>();
    e.Command1->setFocus();
    warten();
    hinzeigen(e.Command1, 200000);
    tasteEinreihen(&e, Qt::Key_Return, 201000);
    tasteEinreihen(&e, Qt::Key_Return, 202000);
    ausliefern(205000);
    EXPECT_EQ(m.aktspieler, 2);
    warten();
    e.Command1->setFocus();
    tasteEinreihen(&e, Qt::Key_Return, 206000);
    ausliefern(206000);
    EXPECT_EQ(m.aktspieler, 3);
}

// A screen reader follows the focus without a word at every key; the second stroke, made
// before the next player's screen stood and dropped, has it told again there, as new.
TEST_F(Systemschlange, VerworfenerAnschlagSagtDenFokusNochEinmal) {
    spieler(3);
    fae& e = b->zeigen<fae>();
    e.Command1->setFocus();
    warten();
    hinzeigen(e.Command1, 200000);
    tasteEinreihen(&e, Qt::Key_Return, 201000);
    ausliefern(201100);
    ASSERT_EQ(m.aktspieler, 2);
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    const auto id = [](QWidget* w) {
        return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w));
    };
    const QAccessible::Id vorher = id(fokus);
    std::vector<QObject*> gesagt;
    b->zugangszeuge = [&gesagt](QAccessibleEvent& z) {
        if (z.type() == QAccessible::Focus) gesagt.push_back(z.object());
    };
    tasteEinreihen(&e, Qt::Key_Return, 201050);
    ausliefern(201200);
    warten();
    b->zugangszeuge = nullptr;
    EXPECT_EQ(m.aktspieler, 2);
    EXPECT_EQ(gesagt, std::vector<QObject*>{fokus});
    EXPECT_NE(id(fokus), vorher);
}

// The window system's clock wraps (a 32-bit server time after 49 days) or starts anew: the
// player's clicks still count.
TEST_F(Systemschlange, NeueUhrDesFenstersystemsHaeltNichtsAuf) {
    spieler(3);
    fae& e = b->zeigen<fae>();
    warten();
    systemstart = 0xffffffffUL - 250000;
    hinzeigen(e.Command1, 200000);
    klickEinreihen(e.Command1, 201000);
    ausliefern(201100);
    ASSERT_EQ(m.aktspieler, 2);
    warten();
    systemstart = 2050UL - 202000UL; // the stamps start again from 2050
    hinzeigen(e.Command1, 202000);
    klickEinreihen(e.Command1, 203000);
    ausliefern(203100);
    EXPECT_EQ(m.aktspieler, 3);
}

// A key struck on the next screen before the last one has hidden is that screen's own: the
// end of the switch does not take it for a key held through it.
TEST_F(Systemschlange, AnschlagWaehrendDerAlteSchirmWeichtZaehlt) {
    faa& titel = b->zeigen<faa>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&titel));
    b->laengsteAufdeckung = std::chrono::milliseconds(60000);
    QTest::keyClick(&titel, Qt::Key_Return);
    fab& zahl = schirm<fab>();
    ASSERT_TRUE(zahl.isVisible());
    ASSERT_TRUE(b->weicht(titel)) << "the title stands until the next screen is painted";
    QTest::keyPress(zahl.Command1, Qt::Key_Space);
    wechselAbwarten();
    ASSERT_FALSE(titel.isVisible());
    QTest::keyRelease(zahl.Command1, Qt::Key_Space);
    EXPECT_FALSE(zahl.Command1->isDown());
    EXPECT_TRUE(sichtbar<fac>());
}

// Alt+K leaves the diplomacy screen a moment later; Alt+Z, struck meanwhile, would end the
// turn from a screen that is going.
TEST_F(Systemschlange, KuerzelAufDemWeichendenSchirmTutNichts) {
    welt();
    faf& d = b->zeigen<faf>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    const int zug = m.zugnummer;
    QTest::keyClick(&d, Qt::Key_K, Qt::AltModifier);
    programmuhr += 50;
    QTest::keyClick(&d, Qt::Key_Z, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 2000));
    QTest::qWait(200);
    EXPECT_TRUE(sichtbar<haupt>());
    EXPECT_FALSE(b->vorhanden<fzz>() && schirm<fzz>().isVisible());
    EXPECT_EQ(m.aktspieler, 1);
    EXPECT_EQ(m.zugnummer, zug);
}

// The arrow held with the mouse repeats; "Weiter..." struck meanwhile hands the counters to
// the next player, whose counter the arrow must not go on raising.
TEST_F(Systemschlange, GehaltenerPfeilZaehltNachDerUebergabeNichtWeiter) {
    spieler(2);
    fae& e = b->zeigen<fae>();
    QToolButton* pfeil = e.zaehler[0][0]->hoch();
    QTest::mousePress(pfeil, Qt::LeftButton);
    QTest::keyClick(e.Command1, Qt::Key_Return);
    ASSERT_EQ(m.aktspieler, 2);
    QTest::qWait(700); // past the repeat's delay, several times its interval
    QTest::mouseRelease(pfeil, Qt::LeftButton);
    EXPECT_EQ(e.zaehler[0][0]->value(), 0);
    EXPECT_EQ(m.staatskasse(2), 150);
}

// Up held on a counter while the mouse clicks "Weiter...": its repeats buy nothing for the
// next player.
TEST_F(Systemschlange, GehalteneTasteUeberMausuebergabeKauftNichts) {
    spieler(2);
    fae& e = b->zeigen<fae>();
    AufDownWahl* zaehler = e.zaehler[0][0];
    zaehler->setFocus();
    QTest::keyPress(zaehler, Qt::Key_Up);
    ASSERT_EQ(zaehler->value(), 1);
    QTest::mouseClick(e.Command1, Qt::LeftButton);
    ASSERT_EQ(m.aktspieler, 2);
    const int uebergeben = zaehler->value(); // the counters stand as the last player left them
    zaehler->setFocus();
    programmuhr += 5000; // held on long after the hand-over
    for (int i = 0; i < 3; ++i) {
        QKeyEvent wieder(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(zaehler, &wieder);
    }
    QTest::keyRelease(zaehler, Qt::Key_Up);
    EXPECT_EQ(zaehler->value(), uebergeben);
    EXPECT_EQ(m.staatskasse(2), 150);
}

// A screen reader reaches the counter of a unit the player may not buy, which the screen
// does not show: its value stays.
TEST_F(Systemschlange, LeserwertAufVerborgenemZaehlerBleibt) {
    spieler(1);
    fae& e = b->zeigen<fae>();
    AufDownWahl* verborgen = nullptr;
    for (const auto& reihe : e.zaehler)
        for (AufDownWahl* z : reihe)
            if (!verborgen && !z->isVisible()) verborgen = z;
    ASSERT_NE(verborgen, nullptr);
    QAccessible::queryAccessibleInterface(verborgen)->valueInterface()->setCurrentValue(1);
    EXPECT_EQ(verborgen->value(), 0);
}

// Space on the map's "Diplomatie", held: the window system repeats it as a release and a
// press at once, unmarked. The release that clicked switches to diplomacy; the press that
// follows is the same hand's, and must not click back.
TEST_F(Systemschlange, UnmarkierteWiederholungNachDemWechselKlicktNicht) {
    welt();
    haupt& h = b->zeigen<haupt>();
    h.Command1->setFocus();
    // The keys reach the focused button of whichever screen is in front: diplomacy's "Karte"
    // once it stands.
    auto taste = [&](QEvent::Type typ, qint64 t) {
        QWidget* ziel = h.Command1;
        if (b->vorhanden<faf>() && schirm<faf>().isVisible() && !b->weicht(schirm<faf>()))
            ziel = schirm<faf>().Command9;
        QKeyEvent e(typ, Qt::Key_Space, Qt::NoModifier, " ");
        programmuhr = t;
        e.setTimestamp(systemzeit(t));
        QApplication::sendEvent(ziel, &e);
    };
    taste(QEvent::KeyPress, 300000);
    for (qint64 t = 300600; t < 301000; t += 40) {
        taste(QEvent::KeyRelease, t);
        taste(QEvent::KeyPress, t);
        EXPECT_TRUE(!h.isVisible() || b->weicht(h)) << "the map came back at " << t;
    }
    taste(QEvent::KeyRelease, 301000);
    EXPECT_TRUE(sichtbar<faf>());
    EXPECT_FALSE(h.isVisible());
}

// The pointer rests in the map's edge band; a key leaves the map without a mouse move.
TEST_F(Strategiekarte, VerborgeneKarteScrolltNichtWeiter) {
    haupt& h = laden();
    bewegen(h.Picture1, inBild(h.Picture1, 10, 200));
    ASSERT_TRUE(h.Timer1->isActive());
    h.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
    QTest::keyClick(&h, Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !h.isVisible(); }, 2000));
    EXPECT_FALSE(h.Timer1->isActive());
}

// A drag on the map whose release never reaches it, as a key switched screens meanwhile.
TEST_F(Strategiekarte, ZiehenEndetMitDemSchirm) {
    haupt& h = laden();
    const QPoint punkt = h.Frame1->mapTo(&h, QPoint(320, 200));
    auto* bild = qobject_cast<Bildflaeche*>(h.childAt(punkt));
    ASSERT_NE(bild, nullptr);
    QTest::mousePress(bild, Qt::LeftButton, {}, bild->mapFrom(&h, punkt));
    ASSERT_TRUE(bild->zieht());
    h.hide();
    EXPECT_FALSE(bild->zieht());
    h.show();
    bewegen(bild, bild->mapFrom(&h, punkt) + QPoint(30, 30));
    EXPECT_TRUE(bild->umriss().isEmpty());
}

} // namespace

// Clicks, keys and a screen reader's presses that arrive after a screen has hidden itself, or
// after it has passed to the next player, as quick double clicks on a busy machine, held keys
// and a screen reader's copies of keys deliver them: they must do nothing, and the player
// number stays in range.

#include "fixtures/einspieler.h"
#include "fixtures/spielumgebung.h"
#include "fixtures/zellenpunkt.h"
#include "menus/faf.h"
#include "menus/fag.h"
#include "platform/aufdownwahl.h"
#include "platform/bildflaeche.h"
#include "setup/faa.h"
#include "setup/fab.h"
#include "setup/fac.h"
#include "setup/fae.h"
#include "strategy/haupt.h"
#include "turn/fzz.h"
#include "worldmap/fad.h"
#include "worldmap/kartenbild.h"
#include "worldmap/kartengenerator.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QToolButton>
#include <functional>
#include <limits>

using namespace tessaron;

namespace {

qint64 ankunft = 0; // what the input guard reads as the arrival of every event

struct SpaeteEingabe : Spielumgebung {
    void SetUp() override {
        Spielumgebung::SetUp();
        b->eingabewache().uhr = [] { return ankunft; };
    }
    void spieler(int n) { fixtur::kaeufer(m, n); }
    void welt();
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

// A generated world with one player, for the turn screens.
void SpaeteEingabe::welt() {
    tabellenaufbau(m);
    QImage bild = neuesKartenbild();
    Kartengenerator(m, zufall, bild).erzeugen();
    fixtur::einSpieler(m, 40, {"Regent", "Staat"});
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
        ASSERT_TRUE(verschwunden(e));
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
    ASSERT_TRUE(verschwunden(s));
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
// struck and at once struck again and held until the keyboard repeats it; or one stroke held
// from the start, on through the switch it makes.
enum class Anschlag { Doppelt, Gehalten, Durchgehalten };

// Where the key comes from: the window system, with its time, or a screen reader, which hands
// every key back as a copy without one.
enum class Herkunft { System, Leser };

struct Tastenfall {
    Qt::Key taste;
    Anschlag anschlag;
    Herkunft herkunft = Herkunft::System;
};

std::string tastenfallname(const ::testing::TestParamInfo<Tastenfall>& info) {
    const Tastenfall& f = info.param;
    const char* taste = f.taste == Qt::Key_Space   ? "Leertaste"
                        : f.taste == Qt::Key_Enter ? "Ziffernblockeingabe"
                                                   : "Eingabe";
    const char* anschlag = f.anschlag == Anschlag::Doppelt    ? "Doppelt"
                           : f.anschlag == Anschlag::Gehalten ? "Gehalten"
                                                              : "Durchgehalten";
    return std::string(taste) + anschlag + (f.herkunft == Herkunft::Leser ? "VomLeser" : "");
}

void PrintTo(const Tastenfall& f, std::ostream* os) {
    *os << tastenfallname({f, 0});
}

// Whatever has the focus where the key lands; a screen that passes on may move it elsewhere.
using Ziel = std::function<QWidget*()>;

Ziel fokusIn(QWidget& schirm) {
    return [&schirm] { return schirm.focusWidget() ? schirm.focusWidget() : &schirm; };
}

// A key event at time `zeit`: the window system's, or a screen reader's copy, which arrives
// then but carries no time.
void taste(const Ziel& ziel, Qt::Key k, QEvent::Type typ, ulong zeit, bool wiederholt = false,
           Herkunft herkunft = Herkunft::System) {
    const Qt::KeyboardModifiers mod = k == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QKeyEvent e(typ, k, mod, k == Qt::Key_Space ? " " : "\r", wiederholt);
    ankunft = static_cast<qint64>(zeit);
    if (herkunft == Herkunft::System) {
        e.setTimestamp(zeit);
        QSpontaneKeyEvent::setSpontaneous(&e);
    }
    QApplication::sendEvent(ziel(), &e);
}

void taste(QWidget& schirm, Qt::Key k, QEvent::Type typ, ulong zeit, bool wiederholt = false) {
    taste(fokusIn(schirm), k, typ, zeit, wiederholt);
}

ulong tastenzeit = 1000000; // far from the mouse's, and further on for every stroke

ulong doppelklickzeit() {
    return static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void anschlag(const Ziel& ziel, Qt::Key k, ulong druck, ulong los,
              Herkunft herkunft = Herkunft::System) {
    taste(ziel, k, QEvent::KeyPress, druck, false, herkunft);
    taste(ziel, k, QEvent::KeyRelease, los, false, herkunft);
}

void anschlag(QWidget& schirm, Qt::Key k, ulong druck, ulong los) {
    anschlag(fokusIn(schirm), k, druck, los);
}

// Returns the time of the strokes' first press.
ulong zweiAnschlaege(const Ziel& ziel, const Tastenfall& f) {
    const ulong t = tastenzeit += 100000;
    const Herkunft h = f.herkunft;
    auto druck = [&](ulong zeit, bool wiederholt) {
        taste(ziel, f.taste, QEvent::KeyPress, zeit, wiederholt, h);
    };
    auto los = [&](ulong zeit, bool wiederholt) {
        taste(ziel, f.taste, QEvent::KeyRelease, zeit, wiederholt, h);
    };
    if (f.anschlag == Anschlag::Durchgehalten) {
        // The window system repeats a held key as a release and a press at once, marked as a
        // repeat, now and then not; a screen reader's copies come a little apart.
        druck(t, false);
        const ulong luecke = h == Herkunft::Leser ? 20 : 0;
        for (ulong i = 0; i < 8; ++i) {
            const ulong wieder = t + 600 + 40 * i;
            los(wieder, i % 3 == 0);
            druck(wieder + luecke, i % 3 == 0);
        }
        los(t + 1000, false);
        return t;
    }
    anschlag(ziel, f.taste, t, t + 60, h);
    if (f.anschlag == Anschlag::Doppelt) {
        anschlag(ziel, f.taste, t + 150, t + 210, h);
        return t;
    }
    druck(t + 120, false);
    for (ulong i = 0; i < 4; ++i) { // the repeat starts after the keyboard's delay
        const ulong wieder = t + 120 + 600 + 30 * i;
        los(wieder, true);
        druck(wieder, true);
    }
    los(t + 900, false);
    return t;
}

ulong zweiAnschlaege(QWidget& schirm, const Tastenfall& f) {
    return zweiAnschlaege(fokusIn(schirm), f);
}

// Long after the strokes above: the player's own.
void spaeterAnschlag(const Ziel& ziel, const Tastenfall& f, ulong t) {
    anschlag(ziel, f.taste, t + 5000, t + 5060, f.herkunft);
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

TEST_P(Tastenuebergabe, BewussterAnschlagNachVerworfenemZaehlt) {
    spieler(3);
    fae& e = b->zeigen<fae>();
    e.Command1->setFocus();
    const ulong t = zweiAnschlaege(e, GetParam());
    ASSERT_EQ(m.aktspieler, 2);
    e.Command1->setFocus();
    spaeterAnschlag(fokusIn(e), GetParam(), t);
    EXPECT_EQ(m.aktspieler, 3);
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

// The turn dialog closes over the map, where the focus is back on "Zug beenden": a second
// stroke there would open the next turn's dialog at once.
TEST_P(Tastenuebergabe, ZugendeNurEinmal) {
    welt();
    haupt& h = b->zeigen<haupt>();
    // The map stands on the desktop, as it does whenever a player reaches its button.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h));
    QTest::mouseClick(h.Command8, Qt::LeftButton);
    ASSERT_TRUE(sichtbar<fzz>());
    QPointer<fzz> z = &schirm<fzz>();
    z->Command1->setFocus();
    const Ziel ziel = [&]() -> QWidget* { return z && z->isVisible() ? z->Command1 : h.Command8; };
    const int zug = m.zugnummer;
    const ulong t = zweiAnschlaege(ziel, GetParam());
    EXPECT_EQ(m.zugnummer, zug + 1);
    EXPECT_FALSE(b->vorhanden<fzz>() && schirm<fzz>().isVisible());
    spaeterAnschlag(ziel, GetParam(), t);
    EXPECT_TRUE(sichtbar<fzz>());
}

const std::vector<Tastenfall> tastenfaelle{
    {Qt::Key_Space, Anschlag::Doppelt},
    {Qt::Key_Space, Anschlag::Gehalten},
    {Qt::Key_Return, Anschlag::Doppelt},
    {Qt::Key_Return, Anschlag::Gehalten},
    {Qt::Key_Enter, Anschlag::Doppelt},
    {Qt::Key_Space, Anschlag::Durchgehalten},
    {Qt::Key_Return, Anschlag::Durchgehalten},
    {Qt::Key_Space, Anschlag::Doppelt, Herkunft::Leser},
    {Qt::Key_Space, Anschlag::Gehalten, Herkunft::Leser},
    {Qt::Key_Return, Anschlag::Doppelt, Herkunft::Leser},
    {Qt::Key_Return, Anschlag::Gehalten, Herkunft::Leser},
    {Qt::Key_Space, Anschlag::Durchgehalten, Herkunft::Leser},
    {Qt::Key_Return, Anschlag::Durchgehalten, Herkunft::Leser},
};

INSTANTIATE_TEST_SUITE_P(Tasten, Tastenuebergabe, ::testing::ValuesIn(tastenfaelle),
                         tastenfallname);

// The title leads on at any key, without a hand-over of its own: a key held on it acts on
// nothing on the player count that follows until it is let go.
struct Titeltaste : Tastenuebergabe {};

TEST_P(Titeltaste, GehaltenUeberspringtDieSpielerzahlNicht) {
    faa& titel = b->zeigen<faa>();
    const Ziel ziel = [&]() -> QWidget* {
        return sichtbar<fab>() ? fokusIn(schirm<fab>())() : fokusIn(titel)();
    };
    const ulong t = zweiAnschlaege(ziel, GetParam());
    EXPECT_TRUE(sichtbar<fab>());
    EXPECT_FALSE(sichtbar<fac>());
    spaeterAnschlag(ziel, {Qt::Key_Return, Anschlag::Doppelt, GetParam().herkunft}, t);
    EXPECT_TRUE(sichtbar<fac>());
}

INSTANTIATE_TEST_SUITE_P(Tasten, Titeltaste,
                         ::testing::Values(Tastenfall{Qt::Key_Return, Anschlag::Durchgehalten},
                                           Tastenfall{Qt::Key_Space, Anschlag::Durchgehalten},
                                           Tastenfall{Qt::Key_Return, Anschlag::Durchgehalten,
                                                      Herkunft::Leser}),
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

QAccessibleActionInterface* handlungen(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->actionInterface();
}

// A screen reader presses a button by its action, which the toolkit carries out as an
// animated click a moment later, with no input event: two presses 150 ms apart.
TEST_F(SpaeteEingabe, ZweiterDruckDesLesersUeberspringtDenZweitenEinkaufNicht) {
    spieler(2);
    fae& e = b->zeigen<fae>();
    QTest::mouseClick(e.zaehler[0][0]->hoch(), Qt::LeftButton);
    const QString druecken = QAccessibleActionInterface::pressAction();
    ankunft = 5000000;
    handlungen(e.Command1)->doAction(druecken);
    abwarten([&] { return m.aktspieler == 2; });
    ankunft += 150;
    handlungen(e.Command1)->doAction(druecken);
    EXPECT_FALSE(e.Command1->isDown()); // no click under way
    EXPECT_EQ(m.aktspieler, 2);
    EXPECT_EQ(m.staatskasse(2), 150);
    // Player 2's own press, later, counts.
    ankunft += 1000;
    handlungen(e.Command1)->doAction(druecken);
    abwarten([&] { return sichtbar<haupt>(); });
}

// While the turn dialog is open, the diplomacy screen that ended the turn is hidden; a screen
// reader still reaches its buttons, and their press does nothing.
TEST_F(SpaeteEingabe, DruckAufVerborgenemSchirmTutNichts) {
    welt();
    b->zeigen<faf>();
    QTest::mouseClick(schirm<faf>().Command8, Qt::LeftButton);
    ASSERT_TRUE(sichtbar<fzz>());
    ASSERT_TRUE(verschwunden(schirm<faf>()));
    const int spieler = m.aktspieler;
    handlungen(schirm<faf>().Command2)->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(schirm<faf>().Command2->isDown());
    EXPECT_FALSE(b->vorhanden<fag>());
    EXPECT_EQ(m.aktspieler, spieler);
    EXPECT_TRUE(sichtbar<fzz>());
}

// A value a screen reader sets on a purchase counter ends where stepping up one unit at a
// time ends, in one go; what would wrap as a whole number is clamped, and what is no number
// sets nothing.
TEST_F(SpaeteEingabe, ZaehlerwertVonAussenWieGestuft) {
    spieler(1);
    fae& e = b->zeigen<fae>();
    AufDownWahl* w = e.zaehler[0][0];
    for (int vorher = -1; vorher != w->value();) {
        vorher = w->value();
        QTest::mouseClick(w->hoch(), Qt::LeftButton);
    }
    const int gestuft = w->value();
    ASSERT_GT(gestuft, 3);
    struct Fall {
        QVariant wert;
        int erwartet;
    };
    const Fall faelle[] = {
        {32767, gestuft},
        {5000, gestuft},
        {qlonglong(-2147483649LL), 0},
        {std::numeric_limits<double>::infinity(), gestuft},
        {std::numeric_limits<double>::quiet_NaN(), 3},
        {QStringLiteral("viele"), 3},
    };
    QAccessibleValueInterface* wert = QAccessible::queryAccessibleInterface(w)->valueInterface();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert.toString().toStdString());
        w->setValue(3);
        ankunft += 1000;
        wert->setCurrentValue(f.wert);
        EXPECT_EQ(w->value(), f.erwartet);
        EXPECT_EQ(e.anzahlen[0][0]->text(), QString::number(f.erwartet));
    }
}

TEST_F(SpaeteEingabe, KartenklickNachOkayWaehltKeinLand) {
    spieler(1);
    b->zeigen<fac>();
    b->holen<fad>().takt = 0;
    schirm<fac>().Command2_Click();
    fad& k = schirm<fad>();
    abwarten([&k] { return !k.erzeugtGerade(); });
    QPoint punkt;
    for (int x = 2; x <= 103 && punkt.isNull(); ++x)
        for (int y = 2; y <= 64 && punkt.isNull(); ++y)
            if (m.karte(x, y) != 0) punkt = fixtur::zellenmitte(kartenbildmass, {x, y});
    ASSERT_FALSE(punkt.isNull());
    QTest::mouseClick(k.Command1, Qt::LeftButton);
    ASSERT_TRUE(verschwunden(k));
    QTest::mouseClick(k.flaeche, Qt::LeftButton, {}, punkt);
    EXPECT_EQ(m.spielerstaat(1), 0);
    // The same click on the map in view does pick, so the one above really was dropped.
    schirm<fac>().Command2_Click();
    QTest::mouseClick(k.flaeche, Qt::LeftButton, {}, punkt);
    EXPECT_NE(m.spielerstaat(1), 0);
}

} // namespace

/*
 * Checks the map screen fad, reached through the setup screen's Command2. The screen grows a map
 * on the event loop and calls its zwischendurch hook while it grows. The fixture counts those hook
 * calls and waits until erzeugtGerade turns false. The tests then read the statistics in Label1,
 * the palette indices of the drawn image, and the state that clicks and buttons leave. Other tests
 * inject input from inside the hook to show that none of it takes effect, or reaches another
 * window, during growth. A derived fixture moves the focus and the marked cell by keyboard and
 * checks the accessible cell text.
 */
#include "fixtures/spielumgebung.h"
#include "fixtures/zellenpunkt.h"
#include "platform/bildflaeche.h"
#include "setup/fac.h"
#include "state/texte.h"
#include "worldmap/fad.h"
#include "worldmap/kartenbild.h"
#include "worldmap/kartenwahl.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QShortcutEvent>
#include <QWheelEvent>
#include <set>

using namespace tessaron;

namespace {

struct Kartenschirm : Spielumgebung {
    fad* k = nullptr;
    int rueckgaben = 0;
    void SetUp() override {
        Spielumgebung::SetUp();
        tabellenaufbau(m);
        m.spieleranzahl = 2;
        b->zeigen<fac>();
        // The hook is set on the instance fetched before it is shown, so the first generation,
        // started by fac's Command2_Click, is counted too.
        b->holen<fad>().zwischendurch = [this] { ++rueckgaben; };
        schirm<fac>().Command2_Click();
        k = &schirm<fad>();
        fertig();
    }
    // The map grows on the event loop; this waits until it stands.
    void fertig() {
        abwarten([this] { return !k->erzeugtGerade(); });
    }
    // A pixel inside cell (x, y).
    QPoint punkt(int x, int y) { return fixtur::zellenpunkt(kartenbildmass, {x, y}, 1); }
    // Scans column by column and returns the first cell holding that value, or a default Zelle if
    // no cell holds it.
    Zelle landzelle(int land) {
        for (int x = 1; x <= kartenbreite; ++x)
            for (int y = 1; y <= kartenhoehe; ++y)
                if (m.karte(x, y) == land) return {x, y};
        return {};
    }
    void klick(QPoint p) { QTest::mouseClick(k->flaeche, Qt::LeftButton, {}, p); }
    // Counts the pixels of one palette index over a 420 by 262 area of the map image.
    int punkteInFarbe(int farbe) {
        int n = 0;
        const QImage& bild = k->flaeche->bild();
        for (int y = 0; y < 262; ++y)
            for (int x = 0; x < 420; ++x) n += bild.pixelIndex(x, y) == farbe;
        return n;
    }
};

TEST_F(Kartenschirm, StatistiktextNachDerErzeugung) {
    EXPECT_TRUE(k->isVisible());
    EXPECT_TRUE(verschwunden(schirm<fac>()));
    EXPECT_EQ(rueckgaben, 240); // twice per country: the map was seen growing
    int land = 0;
    for (int x = 1; x <= kartenbreite; ++x)
        for (int y = 1; y <= kartenhoehe; ++y) land += m.karte(x, y) != 0;
    int groesstes = 1;
    for (int c = 2; c <= laenderzahl; ++c)
        if (m.landgroesse(c) > m.landgroesse(groesstes)) groesstes = c;
    // Rebuilds the statistics from the map: land count, its share of 6760 fields to two decimals,
    // the remaining water fields, the largest country (the strict > keeps the lowest number on a
    // tie), and land over 120 to one decimal.
    const QString erwartet = "Landfelder: " + QString::number(land) +
                             "\r\nLandanteil: " + format(land / 6760.0 * 100, 2) +
                             "%\r\nWasserfelder: " + QString::number(6760 - land) +
                             QString::fromUtf8("\r\ngrößtes Land: ") + QString::number(groesstes) +
                             QString::fromUtf8("\r\nGröße:  ") +
                             QString::number(m.landgroesse(groesstes)) +
                             "\r\nDurchschnitt: " + format(land / 120.0, 1);
    EXPECT_EQ(k->Label1->text(), erwartet);
}

TEST_F(Kartenschirm, NurEineNeueKarteProSpiel) {
    const auto alt = m.karte;
    zufall.festeSaat(99); // a fixed seed would otherwise repeat the same map
    // The first Command2 makes a new map and sets neuekarte.
    QTest::mouseClick(k->Command2, Qt::LeftButton);
    fertig();
    EXPECT_EQ(m.neuekarte, wahr);
    EXPECT_FALSE(m.karte == alt);
    const auto neu = m.karte;
    QTest::mouseClick(k->Command1, Qt::LeftButton); // Okay and back again
    EXPECT_TRUE(schirm<fac>().isVisible());
    EXPECT_TRUE(verschwunden(*k));
    schirm<fac>().Command2_Click();
    zufall.festeSaat(7);
    // After Okay and a return, a second Command2 with a different seed leaves the map as it was.
    QTest::mouseClick(k->Command2, Qt::LeftButton);
    fertig();
    EXPECT_TRUE(m.karte == neu);
    QTest::mouseClick(k->Command3, Qt::LeftButton); // does nothing
    EXPECT_TRUE(k->isVisible());
}

TEST_F(Kartenschirm, KlickWaehltUndFaerbtDasGanzeLand) {
    const Zelle z = landzelle(m.karte(landzelle(1).x, landzelle(1).y));
    const int land = m.karte(z.x, z.y);
    klick(punkt(z.x, z.y));
    EXPECT_EQ(m.spielerstaat(1), land);
    // Every cell of the picked country is repainted in index 1, at 16 pixels per cell.
    EXPECT_EQ(punkteInFarbe(1), 16 * m.landgroesse(land));
    EXPECT_TRUE(k->Label1->text().startsWith("Koordinate: " + QString::number(z.x) + " | " +
                                             QString::number(z.y) + "\r\nLand: "));
    EXPECT_TRUE(k->Label1->text().endsWith("\r\nBesitzer: Spieler 1"));
    klick({1, 4}); // even row, left of the first cell: ignored
    EXPECT_EQ(m.spielerstaat(1), land);
}

TEST_F(Kartenschirm, EingabenWaehrendDerErzeugungBleibenOhneWirkung) {
    int geprueft = 0;
    k->zwischendurch = [&] {
        // The hook acts only on its eleventh call, partway through the growth.
        if (geprueft++ != 10) return;
        QTest::mouseClick(k->Command2, Qt::LeftButton);
        QTest::mouseClick(k->Command1, Qt::LeftButton);
        klick(punkt(50, 30));
        k->Command2_Click(); // direct calls are refused as well
        k->Command1_Click();
        k->Form_MouseDown(200, 120);
    };
    QTest::mouseClick(k->Command2, Qt::LeftButton); // the one new map
    fertig();
    // If any of the injected actions had started another generation, the hook would have run more
    // than 240 times.
    EXPECT_EQ(geprueft, 240); // one generation, not two
    EXPECT_TRUE(k->isVisible());
    // The injected click picked no country, and Label1 still shows the statistics.
    EXPECT_EQ(m.spielerstaat(1), 0);
    EXPECT_EQ(m.neuekarte, wahr);
    EXPECT_TRUE(k->Label1->text().startsWith("Landfelder:"));
    EXPECT_FALSE(k->erzeugtGerade());
}

// Another window of the program that notes the kinds of event reaching it.
struct Horcher : QWidget {
    std::multiset<QEvent::Type> erhalten;
    bool event(QEvent* e) override {
        // Paint events are not recorded, so only the events sent by allesSenden are compared.
        if (e->type() != QEvent::Paint) erhalten.insert(e->type());
        return QWidget::event(e);
    }
    // Every kind of input a player can give, and one event that is no input.
    void allesSenden() {
        erhalten.clear();
        QTest::mousePress(this, Qt::LeftButton);
        QTest::mouseRelease(this, Qt::LeftButton);
        QTest::mouseDClick(this, Qt::LeftButton);
        QTest::keyPress(this, Qt::Key_A);
        QTest::keyRelease(this, Qt::Key_A);
        QWheelEvent rad({5, 5}, {5, 5}, {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(this, &rad);
        QShortcutEvent kurz(QKeySequence("Ctrl+N"), 1);
        QApplication::sendEvent(this, &kurz);
        // A User event is not input, and it should still arrive in both phases.
        QEvent eigenes(QEvent::User);
        QApplication::sendEvent(this, &eigenes);
    }
};

TEST_F(Kartenschirm, WaehrendDieKarteWaechstErreichtKeineEingabeIrgendeinFenster) {
    const std::set<QEvent::Type> eingaben{
        QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
        QEvent::KeyPress,         QEvent::KeyRelease,         QEvent::Wheel,
        QEvent::Shortcut};
    // Keeps only the input kinds and User from a record, dropping any other event the window
    // receives.
    auto nurEingaben = [&](const std::multiset<QEvent::Type>& alle) {
        std::multiset<QEvent::Type> n;
        for (QEvent::Type t : alle)
            if (eingaben.count(t) || t == QEvent::User) n.insert(t);
        return n;
    };
    Horcher horcher;
    horcher.setGeometry(900, 0, 40, 40);
    horcher.show();
    std::multiset<QEvent::Type> waehrenddessen;
    int rueckgabe = 0;
    k->zwischendurch = [&] {
        // Sends everything once, on the 101st hook call, while the map is growing.
        if (rueckgabe++ != 100) return;
        horcher.allesSenden();
        waehrenddessen = nurEingaben(horcher.erhalten);
    };
    QTest::mouseClick(k->Command2, Qt::LeftButton);
    fertig();
    ASSERT_EQ(rueckgabe, 240);
    EXPECT_EQ(waehrenddessen, std::multiset<QEvent::Type>{QEvent::User});
    horcher.allesSenden(); // once the map stands, the same input arrives again
    // Afterwards, the expected record holds each input kind once plus User.
    std::multiset<QEvent::Type> danach(eingaben.begin(), eingaben.end());
    danach.insert(QEvent::User);
    EXPECT_EQ(nurEingaben(horcher.erhalten), danach);
}

TEST_F(Kartenschirm, ErsterBesuchZeichnetRahmenUndLandWeiss) {
    EXPECT_EQ(m.kartegezeichnet, wahr);
    const QImage& bild = k->flaeche->bild();
    // The first visit draws the map: index 15 at the frame corners and on land, index 0 just
    // inside the frame.
    EXPECT_EQ(bild.pixelIndex(1, 1), 15);
    EXPECT_EQ(bild.pixelIndex(416, 261), 15);
    EXPECT_EQ(bild.pixelIndex(2, 2), 0);
    const Zelle z = landzelle(1);
    EXPECT_EQ(bild.pixelIndex(punkt(z.x, z.y)), 15);
}

// The map and its screen reader parts, reached by keyboard as a player without a mouse does.
struct Kartenfokus : Kartenschirm {
    QAccessibleInterface* karte = nullptr;
    void SetUp() override {
        Kartenschirm::SetUp();
        // The window must be active before keyboard focus can be moved inside it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(k));
        karte = QAccessible::queryAccessibleInterface(k->flaeche);
    }
    void tabBis(QWidget* ziel) {
        // Presses Tab at most six times from whatever has focus, then fails if the target does not
        // hold the focus.
        for (int i = 0; i < 6 && QApplication::focusWidget() != ziel; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), ziel);
    }
    void markerAuf(Zelle ziel) {
        // Steps the marker with arrow keys, first along x and then along y, one cell per key.
        while (k->markierung().x != ziel.x)
            QTest::keyClick(k->flaeche, k->markierung().x < ziel.x ? Qt::Key_Right : Qt::Key_Left);
        while (k->markierung().y != ziel.y)
            QTest::keyClick(k->flaeche, k->markierung().y < ziel.y ? Qt::Key_Down : Qt::Key_Up);
    }
};

// A mouse pick while a button has the focus changes the cell's owner; when the map takes the
// focus again, its marked cell is told with the owner as it now is.
TEST_F(Kartenfokus, ZellentextNachMauswahlErneuertWennDieKarteDenFokusNimmt) {
    tabBis(k->flaeche);
    const Zelle a = landzelle(7);
    markerAuf(a);
    const QString vorher = zellentext(m, a);
    // A button takes the focus before the click, so the map does not hold the focus while the
    // owner changes.
    tabBis(k->Command2);
    klick(punkt(a.x, a.y));
    ASSERT_EQ(m.spielerstaat(1), 7);
    ASSERT_NE(zellentext(m, a), vorher);
    tabBis(k->flaeche);
    ASSERT_NE(karte->focusChild(), nullptr);
    // Taking the focus again should give the accessible child the cell text with the new owner.
    EXPECT_EQ(karte->focusChild()->text(QAccessible::Name), zellentext(m, a));
    EXPECT_TRUE(zellentext(m, a).endsWith("Besitzer: Spieler 1"));
}

} // namespace

// The screens as windows, at ratio 1 and 2: where they are placed, closing them through the
// window manager, their least size, and the turn dialog that leaves the map usable while it is
// open.

#include "fensterfaelle.h"
#include "platform/bildflaeche.h"
#include "platform/fenster.h"
#include "platform/steuerelemente.h"

#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

using namespace tessaron;

namespace {

TEST(Fensterplatz, ObenLinksImmerAufDemDesktop) {
    const struct {
        QRect desktop;
        QSize fenster;
        QPoint platz;
    } faelle[] = {
        {{0, 0, 1024, 768}, {800, 600}, {112, 84}},         // room enough: centred
        {{0, 0, 800, 600}, {800, 600}, {0, 0}},             // exactly the desktop
        {{0, 0, 640, 480}, {800, 600}, {0, 0}},             // too small both ways
        {{0, 0, 1024, 500}, {800, 600}, {112, 0}},          // too low only
        {{0, 0, 700, 768}, {800, 600}, {0, 84}},            // too narrow only
        {{0, 40, 640, 440}, {800, 600}, {0, 40}},           // a panel above the desktop
        {{-1920, 0, 1920, 1080}, {800, 600}, {-1360, 240}}, // a desktop left of the first
        {{100, 50, 400, 300}, {476, 343}, {100, 50}},       // the turn dialog, twice scaled
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.desktop.x());
        EXPECT_EQ(fensterplatz(f.desktop, f.fenster), f.platz);
    }
}

// Alt+F4 or a close box: the window manager asks the window to close.
void schliessenLassen(QWidget& w) {
    ASSERT_NE(w.windowHandle(), nullptr);
    w.windowHandle()->close();
}

TEST_P(Fenster, SchliessenLaesstNieOhneFensterZurueck) {
    Formular& f = GetParam().oeffnen(*b);
    ASSERT_TRUE(f.isVisible());
    schliessenLassen(f);
    if (GetParam().zurKarte) {
        EXPECT_EQ(beendet, 0);
        EXPECT_TRUE(verschwunden(f));
        EXPECT_TRUE(sichtbar<haupt>());
    } else {
        EXPECT_EQ(beendet, 1);
        EXPECT_TRUE(f.isVisible()); // until the program has ended
    }
    EXPECT_TRUE(einSchirmSichtbar());
}

// Every screen's top-left corner, with its title line and first controls, on the desktop. At
// ratio 2 the offscreen desktop of 800 x 600 pixels is 400 x 300 wide, smaller than the
// screens, where centring would place that corner beyond its top-left edge.
TEST_P(Fenster, ObenLinksAufDemDesktop) {
    Formular& f = GetParam().oeffnen(*b);
    const QRect desktop = f.screen()->availableGeometry();
    if (qApp->devicePixelRatio() == 2) {
        ASSERT_LT(desktop.width(), 800);
    }
    EXPECT_TRUE(desktop.contains(f.frameGeometry().topLeft()))
        << f.frameGeometry().topLeft().x() << "," << f.frameGeometry().topLeft().y();
}

INSTANTIATE_TEST_SUITE_P(Schirme, Fenster, ::testing::ValuesIn(jederSchirm()), fensterfallname);

// The maximised screens keep their design size at least, as far as the monitor holds it with
// the frame, so the command row at their bottom stays within reach whatever a window manager
// asks. Where the design fits, the bottom button shows whole: the trade screen's row rises
// with the bottom edge, as its design size is a few pixels lower than the row's place.
TEST_F(Strategiekarte, MaximierteSchirmeNichtKleinerAlsEntworfen) {
    const struct {
        const char* schirm;
        std::function<Formular&(Bildschirme&)> oeffnen;
        const char* untersterKnopf;
    } faelle[] = {{"fag", oeffnen<fag>, "Command8"}, {"fah", oeffnen<fah>, "Command8"}};
    const QSize entwurf = Twips{0, 0, 11880, 8595}.pixel().size();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.schirm);
        Formular& f = fall.oeffnen(*b);
        const QSize frei = f.screen()->availableGeometry().size();
        f.resize(300, 200);
        const QSize rahmen = f.frameGeometry().size() - f.size();
        const QSize erwartet = entwurf.boundedTo(frei - rahmen);
        EXPECT_GE(f.width(), erwartet.width());
        EXPECT_GE(f.height(), erwartet.height());
        EXPECT_LE(f.frameGeometry().height(), frei.height());
        const auto* knopf = f.findChild<QPushButton*>(fall.untersterKnopf);
        ASSERT_NE(knopf, nullptr);
        if (erwartet == entwurf) {
            EXPECT_LE(knopf->geometry().bottom(), f.rect().bottom());
        }
    }
}

// The turn dialog opened from the map while the map is scrolling.
struct OffenerZug : Strategiekarte {
    haupt* h = nullptr;
    void SetUp() override {
        Strategiekarte::SetUp();
        // Input comes through the window system here, stamped by QTest's clock: the guard's
        // runs with it, as the window system's runs with the program's.
        b->eingabewache().uhr = [] { return qint64{QTest::lastMouseTimestamp}; };
        h = &laden();
        // The pointer rests in the left edge band: the map scrolls.
        bewegen(h->Picture1, inBild(h->Picture1, 10, 200));
        ASSERT_TRUE(h->Timer1->isActive());
        QTest::mouseClick(h->Command8, Qt::LeftButton);
        ASSERT_TRUE(sichtbar<fzz>());
        ASSERT_EQ(m.aktspieler, 2);
    }
    // Input through the window system, where a modal window would hold it back.
    QWindow* fenster() { return h->windowHandle(); }
};

TEST_F(OffenerZug, DialogBlockiertNichts) {
    EXPECT_EQ(schirm<fzz>().windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(OffenerZug, ZeigerAufDemHintergrundHaeltDasScrollenAn) {
    const QPoint hintergrund(4, 45);
    ASSERT_EQ(h->childAt(hintergrund), nullptr);
    QTest::mouseMove(fenster(), hintergrund);
    EXPECT_FALSE(h->Timer1->isActive());
}

TEST_F(OffenerZug, UebersichtskarteSpringt) {
    const Ansicht vorher = h->ansicht();
    QTest::mouseClick(fenster(), Qt::LeftButton, {},
                      h->Picture3->mapTo(h, QPoint(20, h->Picture3->height() / 2)));
    EXPECT_NE(h->ansicht(), vorher);
}

TEST_F(OffenerZug, KarteLaesstSichZiehen) {
    const QPoint punkt = h->Frame1->mapTo(h, QPoint(320, 200));
    auto* bild = qobject_cast<Bildflaeche*>(h->childAt(punkt));
    ASSERT_NE(bild, nullptr);
    QTest::mousePress(fenster(), Qt::LeftButton, {}, punkt);
    EXPECT_TRUE(bild->zieht());
    QTest::mouseMove(fenster(), punkt + QPoint(-100, 50));
    EXPECT_EQ(bild->umriss().topLeft(), bild->mapTo(h, QPoint()) + QPoint(-100, 50));
    QTest::mouseRelease(fenster(), Qt::LeftButton, {}, punkt + QPoint(-100, 50));
    EXPECT_FALSE(bild->zieht());
}

// The window system keeps the dialog above the map it belongs to: a click on the map does not
// bury it, and the map still answers.
TEST_F(OffenerZug, DialogBleibtUeberDerKarte) {
    fzz& d = schirm<fzz>();
    ASSERT_NE(d.windowHandle(), nullptr);
    EXPECT_EQ(d.windowHandle()->type(), Qt::Dialog);
    EXPECT_EQ(d.windowHandle()->transientParent(), fenster());
    const QPoint karte = h->Frame1->mapTo(h, QPoint(320, 200));
    QTest::mouseClick(fenster(), Qt::LeftButton, {}, karte);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowHandle()->transientParent(), fenster());
    EXPECT_EQ(d.windowModality(), Qt::NonModal);
    h->Timer1->stop();
    bewegen(h->Picture1, inBild(h->Picture1, 10, 200));
    EXPECT_TRUE(h->Timer1->isActive());
    const Ansicht vorher = h->ansicht();
    h->Timer1_Timer();
    EXPECT_NE(h->ansicht(), vorher);
}

// A double click on the dialog's button where it lies over the map's "Zug beenden": the
// second click, landing on the map once the dialog has gone, does not end the next turn.
TEST_F(OffenerZug, DoppelklickDurchDenSchliessendenDialog) {
    QPointer<fzz> d = &schirm<fzz>(); // deleted once it has closed
    const QPoint ziel = h->Command8->mapToGlobal(h->Command8->rect().center());
    d->move(d->pos() + ziel - d->Command1->mapToGlobal(d->Command1->rect().center()));
    const QPoint imDialog = d->Command1->mapTo(d, d->Command1->rect().center());
    const QPoint inKarte = h->Command8->mapTo(h, h->Command8->rect().center());
    const int zug = m.zugnummer;
    QTest::mousePress(d->windowHandle(), Qt::LeftButton, {}, imDialog);
    QTest::mouseRelease(d->windowHandle(), Qt::LeftButton, {}, imDialog);
    ASSERT_TRUE(!d || !d->isVisible());
    ASSERT_EQ(m.zugnummer, zug + 1);
    // The second click follows 100 ms after the first, not QTest's pause against double clicks.
    QTest::lastMouseTimestamp -= QGuiApplication::styleHints()->mouseDoubleClickInterval() - 100;
    QTest::mousePress(fenster(), Qt::LeftButton, {}, inKarte);
    QTest::mouseRelease(fenster(), Qt::LeftButton, {}, inKarte);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(b->vorhanden<fzz>());
    EXPECT_EQ(m.zugnummer, zug + 1);
    EXPECT_EQ(m.aktspieler, 1);
    // A click of the player's own, later, ends the turn as ever.
    QTest::mouseClick(fenster(), Qt::LeftButton, {}, inKarte);
    EXPECT_TRUE(sichtbar<fzz>());
}

// Asked for again while open, the dialog is shown anew, which puts it on top even where the
// compositor refuses to raise a window already shown.
TEST_F(OffenerZug, ErneutVerlangterDialogWirdNeuGezeigt) {
    fzz& d = schirm<fzz>();
    struct Zaehler : QObject {
        int gezeigt = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            gezeigt += e->type() == QEvent::Show;
            return false;
        }
    } zaehler;
    d.installEventFilter(&zaehler);
    for (QPushButton* k : {h->Command8, h->Command1}) {
        const int vorher = zaehler.gezeigt;
        QTest::mouseClick(k, Qt::LeftButton);
        EXPECT_EQ(zaehler.gezeigt, vorher + 1) << k->objectName().toStdString();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.windowHandle()->transientParent(), fenster());
    }
    d.removeEventFilter(&zaehler);
}

// Opened where the map is hidden, the dialog stands alone and leads to the map.
TEST_F(Strategiekarte, DialogVomMenueStehtAllein) {
    laden();
    faf& f = b->zeigen<faf>();
    schirm<haupt>().hide();
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    fzz& d = schirm<fzz>();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowHandle()->transientParent(), nullptr);
    QTest::mouseClick(d.Command1, Qt::LeftButton);
    EXPECT_TRUE(sichtbar<haupt>());
}

// What would serve a player beyond the last brings the dialog back, even from minimised.
TEST_F(OffenerZug, KnoepfeHolenNurDenDialogNachVorn) {
    const struct {
        QPushButton* knopf;
        std::function<bool()> anderer;
    } faelle[] = {
        {h->Command1, [this] { return sichtbar<faf>(); }},
        {h->Command2, [this] { return sichtbar<fag>(); }},
        {h->Command3, [this] { return sichtbar<fah>(); }},
        {h->Command8, [] { return false; }},
    };
    fzz& d = schirm<fzz>();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.knopf->objectName().toStdString());
        d.setWindowState(Qt::WindowMinimized);
        QTest::mouseClick(f.knopf, Qt::LeftButton);
        EXPECT_FALSE(f.anderer());
        EXPECT_TRUE(h->isVisible());
        ASSERT_TRUE(b->vorhanden<fzz>());
        EXPECT_EQ(&schirm<fzz>(), &d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.windowState() & Qt::WindowMinimized);
        EXPECT_EQ(m.aktspieler, 2);
        EXPECT_EQ(m.zugnummer, 0);
    }
    EXPECT_EQ(beendet, 0);
    QTest::mouseClick(h->Command7, Qt::LeftButton); // "Optionen" still ends the program
    EXPECT_EQ(beendet, 1);
}

} // namespace

// A whole game's switches from screen to screen: whenever a screen hides, the screen that
// follows is already on the desktop. CTest runs this program once more under a real X server
// with a window manager and a coloured desktop (tests/echtesfenster.sh); there no pixel of the
// desktop may show where the next screen stands, at the moment the last one hides.

#include "fixtures/spielzuege.h"
#include "menus/faf.h"
#include "menus/fag.h"
#include "menus/fah.h"
#include "platform/abloesung.h"
#include "setup/faa.h"
#include "setup/fab.h"
#include "setup/fae.h"

#include <qpa/qwindowsysteminterface.h>

#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <string>
#include <vector>

using namespace tessaron;

namespace {

// Watches every screen that hides: which screens stand on the desktop at that moment, and on
// a real window system what the desktop shows where they stand.
struct Wechselwache : QObject {
    Bildschirme* b = nullptr;
    std::vector<std::string> wechsel; // "alt>neu" for each screen that hid
    std::vector<std::string> fehler;
    // Set by the runner that made the desktop this colour; unset on the offscreen platform.
    const QString desktopfarbe = qEnvironmentVariable("TESSARON_DESKTOPFARBE");

    bool eventFilter(QObject* o, QEvent* e) override {
        auto* alt = qobject_cast<Formular*>(o);
        if (e->type() == QEvent::Hide && alt && alt->isWindow()) pruefen(*alt);
        return false;
    }

    // The screens that go with this one, in the same switch, are not asked.
    void pruefen(const Formular& alt) {
        std::string neue;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == &alt || !qobject_cast<Formular*>(w) || !w->isVisible()) continue;
            if (b && b->weicht(*w)) continue;
            neue += w->windowTitle().toStdString() + " ";
            if (!w->windowHandle() || !w->windowHandle()->isExposed())
                fehler.push_back(alt.windowTitle().toStdString() + " > " +
                                 w->windowTitle().toStdString() + ": noch nicht aufgedeckt");
            desktopPruefen(alt.frameGeometry() & w->frameGeometry(), alt, *w);
        }
        wechsel.push_back(alt.windowTitle().toStdString() + " > " + neue);
        if (neue.empty()) fehler.push_back(alt.windowTitle().toStdString() + ": kein Schirm");
    }

    // What the X server shows there now: the hide has reached it, the next paint of any screen
    // not yet, since no event runs before this returns.
    void desktopPruefen(const QRect& bereich, const QWidget& alt, const QWidget& neu) {
        if (desktopfarbe.isEmpty() || bereich.isEmpty()) return;
        const QImage bild =
            QGuiApplication::primaryScreen()
                ->grabWindow(0, bereich.x(), bereich.y(), bereich.width(), bereich.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QRgb farbe = QColor(desktopfarbe).rgb();
        int kahl = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) kahl += bild.pixel(x, y) == farbe;
        if (kahl > 0)
            fehler.push_back(alt.windowTitle().toStdString() + " > " +
                             neu.windowTitle().toStdString() + ": " + std::to_string(kahl) +
                             " Punkte Desktop");
    }
};

struct Wechsel : Spielzuege {
    Wechselwache wache;
    void SetUp() override {
        Spielzuege::SetUp();
        b->holen<fad>().takt = 0;
        // However slow the machine, the switch waits for the next screen, never the test.
        b->laengsteAufdeckung = std::chrono::minutes(1);
        wache.b = b.get();
        qApp->installEventFilter(&wache);
    }
    void TearDown() override {
        qApp->removeEventFilter(&wache);
        Spielzuege::TearDown();
    }
};

TEST_F(Wechsel, DerNaechsteSchirmStehtBevorDerLetzteGeht) {
    if (!wache.desktopfarbe.isEmpty()) {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }
    faa& titel = b->zeigen<faa>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&titel));
    QTest::keyClick(&titel, Qt::Key_Space);
    fab& zahl = schirm<fab>();
    QTest::keyClick(&zahl, Qt::Key_Return);
    landWaehlen(0);
    fae& e = weiter<fae>(schirm<fac>(), "Command1");
    haupt& h = weiter<haupt>(e, "Command1");
    // Round the turn screens by every button that leads from one to another.
    faf& d = weiter<faf>(h, "Command1");
    fag& g = weiter<fag>(d, "Command2");
    fah& w = weiter<fah>(g, "Command3");
    weiter<faf>(w, "Command1");
    weiter<fah>(d, "Command3");
    weiter<fag>(w, "Command2");
    weiter<faf>(g, "Command1");
    weiter<haupt>(d, "Command9");
    weiter<fag>(h, "Command2");
    g.close(); // no "Karte" on this screen: a close leads back
    ASSERT_TRUE(h.isVisible());
    weiter<fah>(h, "Command3");
    weiter<haupt>(w, "Command12");
    // The turn ended from the map, and from a screen that hid the map.
    zugVonDerKarte();
    zugBeendet();
    weiter<faf>(h, "Command1");
    weiter<fzz>(d, "Command8");
    zugBeendet();

    std::string alle;
    for (const std::string& w : wache.wechsel) alle += w + "\n";
    EXPECT_EQ(wache.wechsel.size(), 22u) << alle;
    for (const std::string& f : wache.fehler) ADD_FAILURE() << f;
}

// The switch waits in no loop of its own: the click returns at once with the next screen shown
// and the last one still standing until the next one is on the desktop. Meanwhile the last
// one takes no input.
TEST_F(Wechsel, WartetInKeinerSchleifeUndDerAlteNimmtNichtsMehr) {
    faa& titel = b->zeigen<faa>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&titel));
    QTest::keyClick(&titel, Qt::Key_Space);
    fab& zahl = schirm<fab>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zahl));
    wechselAbwarten();
    QTest::mouseClick(zahl.Command1, Qt::LeftButton);
    const int anzahl = m.spieleranzahl;
    EXPECT_TRUE(b->wechselt());
    EXPECT_TRUE(zahl.isVisible());
    EXPECT_TRUE(schirm<fac>().isVisible());
    QTest::mouseClick(zahl.option1[3], Qt::LeftButton);
    QTest::mouseClick(zahl.Command1, Qt::LeftButton);
    EXPECT_EQ(m.spieleranzahl, anzahl);
    EXPECT_TRUE(verschwunden(zahl));
    EXPECT_EQ(m.spieleranzahl, anzahl);
}

} // namespace

// A maximised screen the window manager will not size to the monitor's free area (a panel
// only it knows, a second monitor, a minimum size above the area): once the window manager
// has answered and the screen is exposed where it put it, the switch is over, not at its
// time limit.
TEST(Maximiertwechsel, EndetMitDerAntwortDesFenstermanagers) {
    QWidget von;
    von.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&von));
    QWidget nach;
    nach.setWindowState(Qt::WindowMaximized);
    nach.show();
    Abloesung ab;
    ab.beginnen(von, nach, std::chrono::minutes(1));
    QWindow* fenster = nach.windowHandle();
    // The window manager keeps a band at the top for a panel of its own.
    QWindowSystemInterface::handleGeometryChange(
        fenster, fenster->screen()->availableGeometry().adjusted(0, 30, 0, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ab.laeuft(); }, 2000));
    EXPECT_TRUE(fenster->isExposed());
    EXPECT_FALSE(von.isVisible());
    // Later the window manager sizes it anew (a tiling compositor fills the workspace once the
    // window stands); the next screen takes its place.
    QWindowSystemInterface::handleGeometryChange(
        fenster, fenster->screen()->availableGeometry().adjusted(0, 60, 0, 0));
    QCoreApplication::processEvents();
    von.show();
    ab.beginnen(nach, von, std::chrono::minutes(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !nach.isVisible(); }, 2000));
    // Shown again, it stands where the window manager put it last, which says nothing now.
    nach.show();
    ab.beginnen(von, nach, std::chrono::minutes(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ab.laeuft(); }, 2000));
    EXPECT_FALSE(von.isVisible());
}

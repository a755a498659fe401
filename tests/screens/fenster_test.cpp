// The screens as windows: where they are placed, closing them through the window manager,
// their least size, and the turn dialog that leaves the map usable while it is open.

#include "fensterfaelle.h"
#include "platform/bildflaeche.h"
#include "platform/fenster.h"
#include "platform/steuerelemente.h"

#include <QPushButton>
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

} // namespace

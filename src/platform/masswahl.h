#pragma once
// The scale the game's screens are shown at. The screens are 800 x 600 at scale 1 and follow
// the desktop's scale; on a monitor too small for that, a borderless screen would be cut off
// where no one can move it. Qt takes its scale factors only when the application object is
// made, so where a monitor's scale must change, the game makes its application once more.

#include <QByteArray>
#include <QSize>
#include <span>

class QProcessEnvironment;

namespace tessaron {

// One monitor: its area free of panels, in device pixels, and the desktop's scale on it.
struct Monitor {
    QSize frei;
    qreal mass = 1;
};

// The desktop's scale where a whole screen fits in the free area; else the largest quarter
// step that fits (the steps desktops offer, at which the pictures are checked to stay sharp
// and seamless), but never below 1: smaller than designed, the texts would be unreadable.
qreal passendesMass(QSize frei, qreal desktopmass);

// The value for QT_SCREEN_SCALE_FACTORS, one factor a monitor in Qt's order, that gives each
// monitor the scale passendesMass chooses; empty where every monitor keeps the desktop's, or
// where the player set QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS, which always win.
QByteArray massliste(const QProcessEnvironment& umgebung, std::span<const Monitor> monitore);

// The same for the monitors of the running application. Where a monitor's scale changes, the
// environment is set so the next application takes the list, and the answer is true: only then
// must the game make its application anew, so elsewhere the rule costs the start nothing.
bool masseFestlegen();

} // namespace tessaron

#pragma once
// Every user-facing warning goes through one call, so tests can record instead of block.

#include <QString>
#include <functional>

class QWidget;

namespace tessaron {

// Modal box with the warning icon and one OK button, centred over the screen `eltern`. The
// call returns at once; the box blocks the screens until the player closes it.
using Meldungsfunktion =
    std::function<void(QWidget* eltern, const QString& titel, const QString& text)>;

Meldungsfunktion standardmeldung();

// Whether the box is tied to its screen's window. Natively on Wayland a window cannot place
// itself, and only the tie lets the compositor put the box over its screen. Through X11 the
// box asks for its place itself, and stands untied: weston places a dialog tied to a window
// where it likes, often far from it, but one without where it asks.
bool anDenSchirmGebunden(const QString& plattform);

} // namespace tessaron

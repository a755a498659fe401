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

} // namespace tessaron

#pragma once
// The column of command buttons at the right edge of the turn screens.

#include <QColor>
#include <span>
#include <vector>

class QPushButton;
class QWidget;

namespace tessaron {

struct Befehl {
    const char* name; // design name, e.g. "Command9"
    const char* text; // UTF-8
};

// One button per entry, top to bottom from y = 720 twips, 600 twips apart, each 1125 x 540
// twips: dark red face, Times New Roman 15.75, light captions that read on the red, all in
// one size.
std::vector<QPushButton*> befehlsspalte(QWidget* eltern, std::span<const Befehl> befehle,
                                        const QColor& schrift = Qt::white);

} // namespace tessaron

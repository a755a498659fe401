#pragma once
// Fonts named by the screens' design, mapped to installed look-alikes. Sizes are points at
// 96 dots per inch, set in pixels so text fits its box the same on every display.

#include <QFont>
#include <QString>

namespace tessaron {

struct Schrift {
    const char* name = "Arial";
    double punkte = 8.25;
    bool fett = false;
    bool unterstrichen = false;
    bool kursiv = false;
};

QFont schrift(const Schrift& s);
// The installed family used for a design font name.
QString schriftfamilie(const QString& designname);

} // namespace tessaron

#pragma once
// The column of command buttons at the right edge of the turn screens.

#include <QColor>

class QPushButton;
class QWidget;

namespace tessaron {

// The column's buttons below "Karte", under their design names. A turn screen inherits
// them, so they are its own members as the design names them.
struct Befehlsknoepfe {
    QPushButton* Command1 = nullptr; // Diplomatie
    QPushButton* Command2 = nullptr; // Handel
    QPushButton* Command3 = nullptr; // Wissenschaft
    QPushButton* Command4 = nullptr; // Staat
    QPushButton* Command5 = nullptr; // Militär
    QPushButton* Command6 = nullptr; // Neuigkeiten
    QPushButton* Command7 = nullptr; // Optionen
    QPushButton* Command8 = nullptr; // Zug beenden
};

// Makes the column in `eltern`: "Karte" under the screen's own design name for it, which it
// returns, then "Diplomatie" to "Zug beenden" into `knoepfe`. Top to bottom from y = 720
// twips, 600 twips apart, each 1125 x 540 twips: dark red face, Times New Roman 15.75, light
// captions that read on the red, all in one size.
QPushButton* befehlsspalte(QWidget* eltern, Befehlsknoepfe& knoepfe, const char* kartenname,
                           const QColor& schrift = Qt::white);

} // namespace tessaron

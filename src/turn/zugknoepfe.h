#pragma once
// The command buttons the turn screens share, from one table: each command's design name,
// caption, key and what it does, run by one handler. The map, diplomacy and science screens
// stand them in a column at the right edge under "Karte", their captions as designed and
// their keys unmarked; the trade screen in a row along the bottom, its key letters
// underlined. "Zug beenden" away from the map raises aktspieler, shows the turn processing and
// hides the screen; the processing starts again with player 1, so the raise does not last.

#include "platform/bildschirme.h"

#include <QColor>
#include <span>

class QPushButton;

namespace tessaron {

// The buttons below "Karte", under their design names. A turn screen inherits them, so they
// are its own members as the design names them.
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

enum class Wirkung {
    keine,      // a button the game does not use yet
    zeigen,     // the target shown, this screen hidden
    zugBeenden, // aktspieler raised, the turn processing shown, this screen hidden
    zugdialog,  // the turn processing shown beside the map, which stays
    beenden,    // the program ends at once, nothing asked and nothing stored
};

struct Befehl {
    QPushButton* Befehlsknoepfe::*knopf; // nullptr: "Karte", which each screen names itself
    const char* name;                    // design name ("Karte": the column's top button)
    const char* text;                    // caption, UTF-8, translated in Zugschirm's context
    const char* taste; // "Alt+" and a capital letter, translated with the caption; no key where
                       // the translation names none
    Wirkung wirkung;
    Schirm ziel;
};

// "Karte", then "Diplomatie" to "Zug beenden", as the screens away from the map run them.
std::span<const Befehl> befehle();

// What a screen reader hears of a button that does nothing.
void ohneWirkung(QPushButton* k);

// A turn screen: a screen with the command buttons, each of which runs its table row.
class Zugschirm : public Formular, public Befehlsknoepfe {
    Q_OBJECT
  public:
    using Formular::Formular;
    // What a click on the command's button does.
    void befehl(const Befehl& b);
    // What the command does on this screen: the table's, unless the screen says otherwise.
    virtual Wirkung wirkung(const Befehl& b) const { return b.wirkung; }

  protected:
    // The column at the right edge, from y = 720 twips 600 apart, each 1125 x 540 twips: dark
    // red face, Times New Roman 15.75, light captions in one size. "Karte" stands on top under
    // `kartenname` and is returned. The button leading to `eigen` is disabled.
    QPushButton* befehlsspalte(Schirm eigen, const char* kartenname,
                               const QColor& schrift = Qt::white);
    // The row along the bottom, without "Karte", the key letters marked in the captions. It
    // rises with the bottom edge where the screen is lower than the row's design place, as
    // the design's own size already is by a few pixels, but never over `darueber`.
    void befehlszeile(Schirm eigen, const QWidget* darueber);
    void resizeEvent(QResizeEvent* e) override;
    // A close through the window manager leads back to the map.
    void schliessen() override;

  private:
    void zeileSetzen();
    const QWidget* zeilendecke = nullptr; // what the row never covers; null: no row
    void einrichten(QPushButton* k, const Befehl& b, Schirm eigen, bool mitMarke);
    // While a turn is processed its dialog comes back to the front instead.
    bool dialogVorholen();
};

} // namespace tessaron

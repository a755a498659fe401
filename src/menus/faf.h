#pragma once
// The diplomacy screen: the political map in three colour modes, the tab strip, the option
// panel with the information text, and the command column to the other turn screens.

#include "state/sechseckgitter.h"
#include "turn/zugknoepfe.h"

class QKeyEvent;
class QLabel;
class QPainter;
class QPushButton;

namespace tessaron {

class Bildflaeche;
class Reiterleiste;
class Zellenmarker;

class faf : public Zugschirm {
    Q_OBJECT
  public:
    static constexpr Schirm id = Schirm::faf;
    explicit faf(Bildschirme& b);
    QLabel* Label1;
    Bildflaeche* Picture1; // political map
    QLabel* Label13;
    QLabel* Label3;        // name of the clicked state
    QLabel* Label4;        // name of the clicked option
    Bildflaeche* Picture3; // tab strip
    Bildflaeche* Picture2; // option panel
    QLabel* Label2;        // information text, inside Picture2
    QPushButton* Command9; // "Karte", at the top of the command column

    // Mouse handlers: x, y in pixels of the box; button and shift keys are not looked at.
    void Picture3_MouseDown(int x, int y);
    void Picture1_MouseDown(int x, int y);
    void Picture2_MouseDown(int x, int y);

    // The keyboard's way over the map, the tabs and the options; a screen reader hears where
    // it stands. The map's marked cell, and the option the panel's marker stands on.
    Zelle kartenmarke() const;
    int optionsmarke() const { return optionsnummer; }

  protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void zeichenwut();
    void tastenwegeEinrichten();
    void tastenwegeAuffrischen();
    void reiterAnsagen();
    void reiterWaehlen(int nummer);
    bool optionstaste(const QKeyEvent& e);
    void optionBeschreiben(const QString& ansage = {});
    void optionMalen(QPainter& p) const;
    void optionszeileBeschreiben();
    Reiterleiste* reiterleiste = nullptr; // Picture3, with its tabs for keys and screen readers
    Zellenmarker* kartenmarker = nullptr;
    int optionsnummer = 0;
    bool optionGewaehlt = false; // Label4 shows an option, no longer its placeholder
};

} // namespace tessaron

/*
 * Declares the player setup screen: its widgets as public members named like the form's controls,
 * the change and click handlers, and private helpers that build the fields and step from one
 * player to the next.
 */
#pragma once
// Player setup: names, government, colour and country for each player in turn.

#include "platform/bildschirme.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessaron {

// Only forward-declared, since the header holds nothing but pointers to it.
class AufDownWahl;

class fac : public Formular {
    Q_OBJECT
  public:
    static constexpr Schirm id = Schirm::fac;
    explicit fac(Bildschirme& b);
    QLabel* Label1;
    QLabel* LblSpielername;
    QLineEdit* spielername;
    QLabel* LblLandname;
    QLineEdit* spielerland;
    QLabel* LblRegierungsform;
    QLabel* regie;
    AufDownWahl* VScroll1;
    QLabel* LblFarbe;
    QLabel* farbe;
    AufDownWahl* VScroll2;
    QPushButton* Command2;
    QPushButton* Command1;

    void VScroll1_Change();
    void VScroll2_Change();
    void Command2_Click();
    void Command1_Click();

  protected:
    void Form_Load() override;

  private:
    void eingabefelder();
    void auswahlfelder();
    void naechsterSpieler(int p);
    void ueberschrift(int p);
    void farbsperre();
    std::int16_t zwischen = 0; // the colour number last chosen
};

} // namespace tessaron

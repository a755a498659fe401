#pragma once
// Unit purchase: every player in turn buys a starting army within the state's money.

#include "platform/bildschirme.h"
#include "setup/einheitenkauf.h"

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace tessaron {

class AufDownWahl;

// One unit category as the design lays it out, in twips: a heading over a column of rows,
// each row a name, a count and a counter.
struct Einheitenblock {
    const char* ueberschrift; // the heading label's name
    const char* name;
    int x, y; // the first row
    std::vector<const char*> typen;
    int namensbreite = 1800;
    int breitzeile = -1, breitzeilenbreite = 0; // one row whose name label is wider
    int zaehlerabstand = 2550;                  // from x to the counters
    int namenbreite(int i) const { return i == breitzeile ? breitzeilenbreite : namensbreite; }
};
extern const std::array<Einheitenblock, kategorienzahl> einheitenbloecke;

class fae : public Formular {
    Q_OBJECT
  public:
    static constexpr Schirm id = Schirm::fae;
    explicit fae(Bildschirme& b);
    QLabel* Label57;
    std::array<QLabel*, kategorienzahl> ueberschriften; // lbinf, Label13, Label22, ... Label52
    // Per category k (index k - 1): name labels Labelk, count labels lk, counters VScrollk.
    std::array<std::vector<QLabel*>, kategorienzahl> namen;
    std::array<std::vector<QLabel*>, kategorienzahl> anzahlen;
    std::array<std::vector<AufDownWahl*>, kategorienzahl> zaehler;
    QPushButton* Command1;

    // The change handler of category k (1..8) for the counter with index j.
    void VScroll_Change(int k, int j);
    void Command1_Click();
    Einheitenzaehler zaehlerstaende() const;

  protected:
    void Form_Load() override;

  private:
    void kategorieAnlegen(int k);
    void sichtbarkeit();
    void beschriftung();
    void vorbereiten();
    void ersterZaehlerFokus();
};

} // namespace tessaron

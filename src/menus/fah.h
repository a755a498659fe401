#pragma once
// The science screen: invented, researchable and locked technologies of one player, the
// choice of the research target and the prerequisites of a locked technology.

#include "turn/forschung.h"
#include "turn/zugknoepfe.h"

#include <array>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tessaron {

class Fortschrittsbalken;

class fah : public Zugschirm, public Forschungsanzeige {
    Q_OBJECT
  public:
    static constexpr Schirm id = Schirm::fah;
    explicit fah(Bildschirme& b);
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label9, *Label10;
    QLabel *Label11, *Label13;
    std::array<QLabel*, 2> Label8;
    QListWidget *List0, *List1, *List2, *List3, *List4;
    Fortschrittsbalken* Shape1;
    QPushButton* Command12;

    // Shows what the research rules changed, for the player this screen shows.
    void uebernehmen(const Forschungsaenderungen& aenderungen) override;

    void List1_DblClick();
    void List2_Click();

  protected:
    void Form_Load() override;

  private:
    void beschriftungenAnlegen();
    void listenAnlegen();
    void zeigen(const Forschungsaenderung& a);
    QListWidget* listeVon(Technikliste l) const;
    // A screen reader hears the target and its progress with the researchable list.
    void zielMelden();
    QString zieltext() const; // the target and its status, empty without one
    int spieler = 0;          // whose technologies the lists show, fixed when loaded
};

} // namespace tessaron

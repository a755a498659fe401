#pragma once
// The science screen: invented, researchable and locked technologies of one player, the
// choice of the research target and the prerequisites of a locked technology.

#include "platform/befehlsspalte.h"
#include "platform/bildschirme.h"
#include "turn/forschung.h"

#include <array>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tessaron {

class fah : public Formular, public Befehlsknoepfe, public Forschungsanzeige {
    Q_OBJECT
  public:
    static constexpr Schirm id = Schirm::fah;
    explicit fah(Bildschirme& b);
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label9, *Label10;
    QLabel *Label11, *Label13;
    std::array<QLabel*, 2> Label8;
    QListWidget *List0, *List1, *List2, *List3, *List4;
    QWidget* Shape1;
    QPushButton* Command12;

    // Carries out what a research rule reported, for the player this screen shows.
    void uebernehmen(const Anzeigeschritte& schritte) override;

    void List1_DblClick();
    void List2_Click();
    void Command12_Click();
    void Command1_Click();
    void Command2_Click();
    void Command8_Click();

  protected:
    void Form_Load() override;
    void schliessen() override;

  private:
    void beschriftungenAnlegen();
    void listenAnlegen();
    void knoepfeAnlegen();
    QListWidget* listeVon(Anzeige a) const;
    QLabel* labelVon(Anzeige a) const;
    int spieler = 0; // whose technologies the lists show, fixed when loaded
};

} // namespace tessaron

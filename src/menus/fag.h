#pragma once
// The trade screen: the title line, the list of existing states and the command row.

#include "platform/bildschirme.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tessaron {

class fag : public Formular {
    Q_OBJECT
  public:
    static constexpr Schirm id = Schirm::fag;
    explicit fag(Bildschirme& b);
    QLabel* Label1;
    QLabel* Label2;
    QListWidget* List1;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7,
        *Command8;

    void Command1_Click();
    void Command3_Click();
    void Command8_Click();

  protected:
    void Form_Load() override;
    void schliessen() override;
};

} // namespace tessaron

#pragma once
// Title screen: fills the rule tables on load; any key or the left picture button starts.

#include "platform/bildschirme.h"

class QLabel;
class QPushButton;

namespace tessaron {

class faa : public Formular {
    Q_OBJECT
  public:
    static constexpr Schirm id = Schirm::faa;
    explicit faa(Bildschirme& b);
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Command1;
    QPushButton* Command2;

    void Command2_Click();

  protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace tessaron

#pragma once
// The turn-processing dialog: loading it runs the research step for every player; its button
// (or its close box) ends the turn and unloads it, so the next end of turn loads it afresh.

#include "platform/bildschirme.h"

class QLabel;
class QPushButton;

namespace tessaron {

class fzz : public Formular {
    Q_OBJECT
  public:
    static constexpr Schirm id = Schirm::fzz;
    explicit fzz(Bildschirme& b);
    QLabel* Label1;
    QPushButton* Command1;

    void Command1_Click();

  protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    bool beendet = false;
    QString neuigkeit; // what the research step finished, told with the next turn
};

} // namespace tessaron

#pragma once
// Player count: stores spieleranzahl and hands over to the player setup screen.

#include "platform/bildschirme.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace tessaron {

class fab : public Formular {
    Q_OBJECT
  public:
    static constexpr Schirm id = Schirm::fab;
    explicit fab(Bildschirme& b);
    QLabel* Label1;
    std::array<QRadioButton*, 4> option1;
    QPushButton* Command1;

    void Command1_Click();
};

} // namespace tessaron

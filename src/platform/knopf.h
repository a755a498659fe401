#pragma once
// A command button whose caption wraps onto further lines when it is wider than the button,
// as the design's buttons do, and is set smaller where even that does not fit.

#include <QPushButton>

namespace tessaron {

class Knopf : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace tessaron

#pragma once
// The strategic map. For now: its title line, so the hand-over from setup is visible.

#include "platform/bildschirme.h"

class QLabel;

namespace tessaron {

class haupt : public Formular {
    Q_OBJECT
  public:
    explicit haupt(Bildschirme& b);
    QLabel* Label1;

  protected:
    void Form_Load() override;
};

} // namespace tessaron

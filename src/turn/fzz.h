#pragma once
// Placeholder until the screen is built.

#include "platform/bildschirme.h"

namespace tessaron {

class fzz : public Formular {
    Q_OBJECT
  public:
    explicit fzz(Bildschirme& b);
};

} // namespace tessaron

#pragma once
// Placeholder until the screen is built.

#include "platform/bildschirme.h"

namespace tessaron {

class faf : public Formular {
    Q_OBJECT
  public:
    explicit faf(Bildschirme& b);
};

} // namespace tessaron

#pragma once
// Placeholder until the screen is built.

#include "platform/bildschirme.h"

namespace tessaron {

class fah : public Formular {
    Q_OBJECT
  public:
    explicit fah(Bildschirme& b);
};

} // namespace tessaron

#pragma once
// Placeholder until the screen is built.

#include "platform/bildschirme.h"

namespace tessaron {

class fag : public Formular {
    Q_OBJECT
  public:
    explicit fag(Bildschirme& b);
};

} // namespace tessaron

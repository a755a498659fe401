#include "turn/fzz.h"

namespace tessaron {

fzz::fzz(Bildschirme& b) : Formular(b, "fzz", 12000, 9000) {}

} // namespace tessaron

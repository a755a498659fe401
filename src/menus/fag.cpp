#include "menus/fag.h"

namespace tessaron {

fag::fag(Bildschirme& b) : Formular(b, "Tessaron - Strategischer Zug - Menü Handel", 12000, 9000) {}

} // namespace tessaron

#include "menus/faf.h"

namespace tessaron {

faf::faf(Bildschirme& b) : Formular(b, "Tessaron - Strategischer Zug - Menü Diplomatie", 12000, 9000) {}

} // namespace tessaron

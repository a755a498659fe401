#include "menus/fah.h"

namespace tessaron {

fah::fah(Bildschirme& b) : Formular(b, "Tessaron - Strategischer Zug - Menü Wissenschaft", 12000, 9000) {}

} // namespace tessaron

#include "turn/zugknoepfe.h"

#include "platform/bildschirme.h"
#include "state/module1.h"

namespace tessaron {

void zugBeenden(Bildschirme& b, QWidget& aufrufer) {
    b.m.aktspieler = static_cast<Integer>(b.m.aktspieler + 1);
    b.wechseln(aufrufer, Schirm::fzz);
}

void zurKarte(Bildschirme& b, QWidget& aufrufer) {
    b.wechseln(aufrufer, Schirm::haupt);
}

} // namespace tessaron

#include "platform/zugende.h"

#include "platform/bildschirme.h"
#include "state/module1.h"
#include "turn/fzz.h"

namespace tessaron {

void zugBeenden(Bildschirme& b, QWidget& aufrufer) {
    b.m.aktspieler = static_cast<Integer>(b.m.aktspieler + 1);
    b.zeigen<fzz>();
    aufrufer.hide();
}

} // namespace tessaron

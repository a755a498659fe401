/*
 * Ends a turn by moving on to the next player and showing the turn screen, or returns to the
 * strategic map; both hide the caller afterwards.
 */
#include "platform/zugende.h"

#include "platform/bildschirme.h"
#include "state/module1.h"
#include "strategy/haupt.h"
#include "turn/fzz.h"

namespace tessaron {

void zugBeenden(Bildschirme& b, QWidget& aufrufer) {
    b.m.aktspieler = static_cast<Integer>(b.m.aktspieler + 1);
    b.zeigen<fzz>();
    aufrufer.hide();
}

void zurKarte(Bildschirme& b, QWidget& aufrufer) {
    b.zeigen<haupt>();
    aufrufer.hide();
}

} // namespace tessaron

/*
 * Raises the turn counter and gives play back to player 1.
 */
#include "turn/zugende.h"

#include "state/module1.h"

namespace tessaron {

void zugende(Module1& m) {
    ++m.zugnummer;
    m.aktspieler = 1;
}

} // namespace tessaron

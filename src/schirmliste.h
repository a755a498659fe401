#pragma once
// Every screen of the game, registered in one place: the only file that knows them all, so
// the screens themselves reach one another by id.

#include "platform/bildschirme.h"

#include <span>

namespace tessaron {

// One entry per screen; the every-screen test runs them in this order.
std::span<const Schirmeintrag> schirmliste();

} // namespace tessaron

#pragma once
// The end of a turn, once the research step has run for every player.

namespace tessaron {

struct Module1;

// The turn is over: counter raised, player 1 is served again.
void zugende(Module1& m);

} // namespace tessaron

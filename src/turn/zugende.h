#pragma once
// The end of a turn, once the research step has run for every player.

class QString;

namespace tessaron {

struct Module1;

// The turn is over: counter raised, player 1 is served again.
void zugende(Module1& m);

// What the map screen offers the turn dialog: the next turn begins on it, and a screen reader
// is told which turn that is, and the news the end of the turn brought.
class Zugbeginn {
  public:
    virtual ~Zugbeginn() = default;
    virtual void zugBeginnt(const QString& neuigkeit) = 0;
};

} // namespace tessaron

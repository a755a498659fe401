#pragma once
// The buttons every turn screen shares, between the screens. "Zug beenden": the next player's
// number, the turn processing shown, the calling screen hidden. The processing starts again with
// player 1, so the raise does not last.

class QWidget;

namespace tessaron {

class Bildschirme;

void zugBeenden(Bildschirme& b, QWidget& aufrufer);
// The turn screens' way back to the strategic map.
void zurKarte(Bildschirme& b, QWidget& aufrufer);

} // namespace tessaron

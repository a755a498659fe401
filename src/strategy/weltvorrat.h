#pragma once
// What the strategic map needs before its load, made ready while the player is still on an
// earlier screen: the tile sheet decoded, and the memory of both world pictures reserved and
// touched, so the step onto the map finds it all warm instead of faulting in 48 MB.

#include <QImage>

namespace tessaron {

// The strategic map's back colour, under and around the world pictures.
inline constexpr QRgb kartenblau = qRgb(0, 0, 128);

class Weltvorrat {
  public:
    // One small step of the preparation, short enough not to hold up the screen it runs
    // behind; false once everything is ready.
    bool schritt();
    bool fertig() const;

    // Each hands its part over once, prepared or not: what was not ready is made now.
    QImage kachelbogen();
    QImage blankoWelt(); // the sea blue the map starts from
    QImage leseziel();   // to read "map.jpg" back into; its pixels are all overwritten

  private:
    QImage bogen, blanko, ziel;
    int blankoZeilen = 0, zielZeilen = 0; // rows touched so far
};

} // namespace tessaron

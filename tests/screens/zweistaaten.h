#pragma once
// The diplomacy screen's test world: one player, whose state `eigen` is a block of cells with
// the state `nachbar` beside it, on an otherwise empty map.

#include "state/module1.h"

namespace tessaron {

inline void zweiStaaten(Module1& m, int eigen, int nachbar) {
    tabellenaufbau(m);
    m.spieleranzahl = 1;
    m.regentennamen(1) = "Mustermann";
    m.landnamen(1) = "Musterland";
    m.regierungsform(1) = 2;
    m.spielerfarbe(1) = 4;
    m.spielerstaat(1) = static_cast<Byte>(eigen);
    m.laendernamen(eigen) = "Musterland";
    for (int x = 10; x <= 20; ++x)
        for (int y = 10; y <= 20; ++y) m.karte(x, y) = static_cast<Integer>(eigen);
    for (int x = 30; x <= 40; ++x)
        for (int y = 10; y <= 20; ++y) m.karte(x, y) = static_cast<Integer>(nachbar);
}

} // namespace tessaron

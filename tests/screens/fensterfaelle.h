#pragma once
// Every screen of the game as its own window, opened on a generated world with one player:
// what a close through the window manager does to it, and where it is placed.

#include "fixtures/strategiekarte.h"
#include "menus/faf.h"
#include "menus/fag.h"
#include "menus/fah.h"
#include "setup/faa.h"
#include "setup/fab.h"
#include "setup/fac.h"
#include "setup/fae.h"
#include "strategy/haupt.h"
#include "turn/fzz.h"
#include "worldmap/fad.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tessaron {

struct Fensterfall {
    const char* schirm;
    std::function<Formular&(Bildschirme&)> oeffnen;
    // Closing it leads to the strategic map; otherwise the program ends.
    bool zurKarte;
};

template <class T> Formular& oeffnen(Bildschirme& b) {
    return b.zeigen<T>();
}

inline std::vector<Fensterfall> jederSchirm() {
    return {
        {"faa", oeffnen<faa>, false},
        {"fab", oeffnen<fab>, false},
        {"fac", oeffnen<fac>, false},
        {"fad",
         [](Bildschirme& b) -> Formular& {
             fad& k = b.holen<fad>();
             k.takt = 0;
             b.zeigen<fad>();
             abwarten([&k] { return !k.erzeugtGerade(); });
             return k;
         },
         false},
        {"fae", oeffnen<fae>, false},
        {"haupt", oeffnen<haupt>, false},
        {"faf", oeffnen<faf>, true},
        {"fag", oeffnen<fag>, true},
        {"fah", oeffnen<fah>, true},
        // The dialog's close box ends the turn, which shows the map.
        {"fzz", oeffnen<fzz>, true},
    };
}

inline void PrintTo(const Fensterfall& f, std::ostream* os) {
    *os << f.schirm;
}

struct Fenster : Strategiekarte, ::testing::WithParamInterface<Fensterfall> {};

inline std::string fensterfallname(const ::testing::TestParamInfo<Fensterfall>& info) {
    return info.param.schirm;
}

// Some screen of the game is on the desktop, so the player is never left without a window.
inline bool einSchirmSichtbar() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Formular*>(w) && w->isVisible()) return true;
    return false;
}

} // namespace tessaron

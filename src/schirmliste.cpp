#include "schirmliste.h"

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

namespace tessaron {

namespace {

// The id comes from the class itself, so an entry cannot make another screen than it names.
template <class T> constexpr Schirmeintrag eintrag(const char* name) {
    return {T::id, name,
            [](Bildschirme& b) -> std::unique_ptr<Formular> { return std::make_unique<T>(b); }};
}

constexpr Schirmeintrag alleSchirme[] = {
    eintrag<faa>("faa"), eintrag<fab>("fab"),     eintrag<fac>("fac"), eintrag<fad>("fad"),
    eintrag<fae>("fae"), eintrag<haupt>("haupt"), eintrag<faf>("faf"), eintrag<fag>("fag"),
    eintrag<fah>("fah"), eintrag<fzz>("fzz"),
};

} // namespace

std::span<const Schirmeintrag> schirmliste() {
    return alleSchirme;
}

} // namespace tessaron

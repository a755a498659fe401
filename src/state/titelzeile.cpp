#include "state/titelzeile.h"

#include "state/palette.h"
#include "state/texte.h"

namespace tessaron {

namespace {
// One title per form of government; row 12 has no government name but a title.
const char* const titel[12] = {", im Gebiet von ", ", Herrscher von ", ", König von ",
                               ", Oberhaupt von ", ", Konsul von ",    ", Präsident von ",
                               ", Herrscher von ", ", Führer von ",    ", Präsident von ",
                               ", Herrscher von ", ", Herrscher von ", ", Präsident von "};
} // namespace

Titelzeile titelzeilendaten(const Module1& m, int p) {
    const int farbe = m.spielerfarbe(p);
    const int form = m.regierungsform(p);
    indexpruefung(form >= 1 && form <= 12, "regierungsform", form);
    Titelzeile t;
    t.hintergrund = palette(farbe);
    t.schrift = palette(dunkleFarbe(farbe) ? 15 : 0);
    t.text = m.regentennamen(p) + QString::fromUtf8(titel[(form - 1) % 12]) + m.landnamen(p) +
             QStringLiteral(" im Zug ") + str(m.zugnummer);
    return t;
}

} // namespace tessaron

#include "state/titelzeile.h"

#include "state/palette.h"
#include "state/texte.h"

#include <QCoreApplication>
#include <algorithm>

namespace tessaron {

namespace {
// One title per form of government; row 12 has no government name but a title.
const char* const titel[12] = {QT_TRANSLATE_NOOP("tessaron::Titelzeile", ", im Gebiet von "),
                               QT_TRANSLATE_NOOP("tessaron::Titelzeile", ", Herrscher von "),
                               QT_TRANSLATE_NOOP("tessaron::Titelzeile", ", König von "),
                               QT_TRANSLATE_NOOP("tessaron::Titelzeile", ", Oberhaupt von "),
                               QT_TRANSLATE_NOOP("tessaron::Titelzeile", ", Konsul von "),
                               QT_TRANSLATE_NOOP("tessaron::Titelzeile", ", Präsident von "),
                               QT_TRANSLATE_NOOP("tessaron::Titelzeile", ", Herrscher von "),
                               QT_TRANSLATE_NOOP("tessaron::Titelzeile", ", Führer von "),
                               QT_TRANSLATE_NOOP("tessaron::Titelzeile", ", Präsident von "),
                               QT_TRANSLATE_NOOP("tessaron::Titelzeile", ", Herrscher von "),
                               QT_TRANSLATE_NOOP("tessaron::Titelzeile", ", Herrscher von "),
                               QT_TRANSLATE_NOOP("tessaron::Titelzeile", ", Präsident von ")};

// Letters or digits that run right to left: only a name holding them can turn the line or draw
// the words beside it into its run.
bool rechtsNachLinks(const QString& name) {
    const auto zeichen = name.toUcs4();
    return std::any_of(zeichen.begin(), zeichen.end(), [](char32_t c) {
        const QChar::Direction r = QChar::direction(c);
        return r == QChar::DirR || r == QChar::DirAL || r == QChar::DirAN;
    });
}

QString isoliert(const QString& name) {
    return QChar(0x2068) + name + QChar(0x2069); // first strong isolate … pop directional isolate
}
} // namespace

Titelzeile titelzeilendaten(const Module1& m, int p) {
    const int farbe = m.spielerfarbe(p);
    const int form = m.regierungsform(p);
    indexpruefung(form >= 1 && form <= 12, "regierungsform", form);
    Titelzeile t;
    t.hintergrund = palette(farbe);
    t.schrift = palette(dunkleFarbe(farbe) ? 15 : 0);
    const QString& regent = m.regentennamen(p);
    const QString& land = m.landnamen(p);
    const QString amt = QCoreApplication::translate("tessaron::Titelzeile", titel[(form - 1) % 12]);
    const QString zug =
        QCoreApplication::translate("tessaron::Titelzeile", " im Zug %1").arg(str(m.zugnummer));
    t.text = regent + amt + land + zug;
    // Left-to-right names look the same without isolates, and the marks, which only a fallback
    // font carries, would lower the line's baseline and underline.
    t.gezeigt = rechtsNachLinks(regent) || rechtsNachLinks(land)
                    ? isoliert(regent) + amt + isoliert(land) + zug
                    : t.text;
    return t;
}

} // namespace tessaron

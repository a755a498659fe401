#include "menus/handelsliste.h"

namespace tessaron {

QStringList vorhandeneStaaten(const Module1& m) {
    // Only the first 65 countries carry names from the start; later ones only when a player
    // rules them, and those stay off this list.
    constexpr int gelistet = 65;
    const QString eigener = m.landnamen(m.aktspieler);
    QStringList gesehen, liste;
    for (int i = 1; i <= gelistet; ++i) {
        const QString& name = m.laendernamen(i);
        if (gesehen.contains(name)) continue;
        gesehen.append(name);
        if (name != eigener) liste.append(name);
    }
    return liste;
}

} // namespace tessaron

#include "menus/handelsliste.h"

namespace tessaron {

QStringList vorhandeneStaaten(const Module1& m) {
    // Later countries carry a name only when a player rules them, and those stay off this list.
    const QString eigener = m.landnamen(m.aktspieler);
    QStringList gesehen, liste;
    for (int i = 1; i <= benannteLaender; ++i) {
        const QString& name = m.laendernamen(i);
        if (gesehen.contains(name)) continue;
        gesehen.append(name);
        if (name != eigener) liste.append(name);
    }
    return liste;
}

} // namespace tessaron

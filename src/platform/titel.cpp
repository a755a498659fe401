#include "platform/titel.h"

#include "platform/steuerelemente.h"
#include "state/titelzeile.h"

#include <QLabel>

namespace tessaron {

void titelzeile(QLabel* label, const Module1& m, int p) {
    const Titelzeile t = titelzeilendaten(m, p);
    farben(label, t.hintergrund, t.schrift);
    label->setText(t.text);
}

} // namespace tessaron

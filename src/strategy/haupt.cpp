#include "strategy/haupt.h"

#include "platform/steuerelemente.h"
#include "platform/titel.h"
#include "state/module1.h"

#include <QLabel>

namespace tessaron {

haupt::haupt(Bildschirme& b) : Formular(b, "Tessaron", 12000, 9000) {
    Label1 = label(
        this, "Label1", {0, 0, 12000, 600}, "",
        {{"Times New Roman", 18, false, true}, Qt::white, QColor(0, 0, 128), Qt::AlignCenter});
}

void haupt::Form_Load() {
    m.aktspieler = 1;
    titelzeile(Label1, m, m.aktspieler);
}

} // namespace tessaron

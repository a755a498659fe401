#include "platform/meldung.h"

#include <QMessageBox>

namespace tessaron {

Meldungsfunktion standardmeldung() {
    return [](QWidget* eltern, const QString& titel, const QString& text) {
        QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::Ok, eltern);
        box.exec();
    };
}

} // namespace tessaron

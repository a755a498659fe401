#include "platform/fenster.h"

#include <QWidget>

namespace tessaron {

void maximiertMitTitelleiste(QWidget& w) {
    w.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    w.setMinimumSize(0, 0);
    w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w.setWindowState(Qt::WindowMaximized);
}

void dialogMitTitelleiste(QWidget& w) {
    const QSize groesse = w.size();
    w.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    w.setMinimumSize(0, 0);
    w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w.resize(groesse);
}

} // namespace tessaron

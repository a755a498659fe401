#include "platform/fenster.h"

#include <QWidget>

namespace tessaron {

void maximiertMitTitelleiste(QWidget& w) {
    w.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    w.setMinimumSize(0, 0);
    w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w.setWindowState(Qt::WindowMaximized);
}

} // namespace tessaron

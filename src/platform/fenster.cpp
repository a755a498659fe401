#include "platform/fenster.h"

#include <QRect>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tessaron {

void maximiertMitTitelleiste(QWidget& w) {
    const QSize design = w.size();
    w.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    w.setMinimumSize(design);
    w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w.setWindowState(Qt::WindowMaximized);
}

void dialogMitTitelleiste(QWidget& w) {
    const QSize groesse = w.size();
    // A dialog, since only a dialog is kept above the window it belongs to (its transient
    // parent) by the window system.
    w.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    w.setMinimumSize(0, 0);
    w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w.resize(groesse);
}

void daruebergehalten(QWidget& dialog, QWidget* eigner) {
    QWindow* fenster = dialog.windowHandle();
    if (!fenster) return;
    fenster->setTransientParent(eigner && eigner->isVisible() ? eigner->windowHandle() : nullptr);
}

QPoint fensterplatz(const QRect& desktop, const QSize& groesse) {
    const QPoint rand((desktop.width() - groesse.width()) / 2,
                      (desktop.height() - groesse.height()) / 2);
    return desktop.topLeft() + QPoint(std::max(rand.x(), 0), std::max(rand.y(), 0));
}

} // namespace tessaron

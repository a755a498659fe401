#include "platform/fenster.h"

#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tessaron {

namespace {

// Sets the least size anew whenever the window or its frame may have changed: the window
// manager's frame is known only once the window stands framed on the desktop.
class Mindestgroesse : public QObject {
  public:
    Mindestgroesse(QWidget& w, QSize entwurf) : QObject(&w), entwurf(entwurf) {
        w.installEventFilter(this);
        anpassen(w);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t == QEvent::Show || t == QEvent::Move || t == QEvent::Resize)
            anpassen(*static_cast<QWidget*>(o));
        return false;
    }

  private:
    void anpassen(QWidget& w) const {
        const QScreen* s = w.screen();
        if (!s) return;
        const QSize rahmen = w.frameGeometry().size() - w.size();
        const QSize frei = s->availableGeometry().size() - rahmen;
        const QSize neu = entwurf.boundedTo(frei.expandedTo(QSize(1, 1)));
        if (neu != w.minimumSize()) w.setMinimumSize(neu);
    }
    QSize entwurf;
};

} // namespace

void maximiertMitTitelleiste(QWidget& w) {
    const QSize design = w.size();
    w.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    w.setMinimumSize(0, 0);
    new Mindestgroesse(w, design);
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

#include "platform/bildknopf.h"

#include <QEvent>
#include <QPainter>

namespace tessaron {

Bildknopf::Bildknopf(QWidget* eltern, const QString& bild) : QPushButton(eltern), bild(bild) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Bildknopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isDown()) {
        p.drawPixmap(rect(), gesicht());
        return;
    }
    // Sunk: the face moves one pixel down and right, darker, and its upper and left edges
    // fall into a shadow three pixels deep.
    p.fillRect(rect(), QColor(20, 12, 4));
    p.drawPixmap(rect().translated(1, 1), gesicht());
    p.fillRect(rect(), QColor(0, 0, 0, 70));
    const int schatten[] = {170, 100, 45};
    for (int i = 0; i < 3; ++i) {
        p.fillRect(QRect(0, i, width(), 1), QColor(0, 0, 0, schatten[i]));
        p.fillRect(QRect(i, i + 1, 1, height() - i - 1), QColor(0, 0, 0, schatten[i]));
    }
}

Bildlabel::Bildlabel(QWidget* eltern, const QString& bild) : QLabel(eltern), bild(bild) {}

bool Bildlabel::event(QEvent* e) {
    // first painting, or moved to a screen of another pixel density
    if ((e->type() == QEvent::Paint && pixmap().isNull()) ||
        (e->type() == QEvent::ScreenChangeInternal && !pixmap().isNull()))
        laden();
    return QLabel::event(e);
}

} // namespace tessaron

#include "platform/bildflaeche.h"

#include <QMouseEvent>
#include <QPainter>

namespace tessaron {

Bildflaeche::Bildflaeche(QWidget* eltern, QImage bild)
    : QWidget(eltern), leinwand(std::move(bild)) {
    setFixedSize(leinwand.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Bildflaeche::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.drawImage(e->rect(), leinwand, e->rect());
}

void Bildflaeche::mousePressEvent(QMouseEvent* e) {
    if (mausGedrueckt) mausGedrueckt(e->button(), e->position().toPoint());
}

} // namespace tessaron

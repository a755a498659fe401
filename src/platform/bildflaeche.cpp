#include "platform/bildflaeche.h"

#include <QMouseEvent>
#include <QPainter>

namespace tessaron {

Bildflaeche::Bildflaeche(QWidget* eltern, QSize groesse)
    : QWidget(eltern), leinwand(groesse, QImage::Format_RGB32) {
    leinwand.fill(Qt::black);
    setFixedSize(groesse);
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

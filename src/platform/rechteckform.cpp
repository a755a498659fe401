#include "platform/rechteckform.h"

#include <QPainter>

namespace tessaron {

Rechteckform::Rechteckform(QWidget* eltern, const QString& name, QColor r)
    : QWidget(eltern), rand(r) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Rechteckform::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A shape that runs off its holder's inside stops there, never over the holder's border.
    if (const QWidget* halter = parentWidget())
        p.setClipRect(halter->contentsRect().translated(-pos()));
    p.setPen(rand);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tessaron

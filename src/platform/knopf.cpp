#include "platform/knopf.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tessaron {

void Knopf::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString text = option.text;
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect innen =
        rect().adjusted(4, 2, -4, -2).translated(isDown() ? QPoint(1, 1) : QPoint());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(innen, Qt::AlignCenter | Qt::TextWordWrap, text);
}

} // namespace tessaron

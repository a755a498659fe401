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
    // The accelerator letter after "&" is always shown underlined.
    const int art = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // A caption that does not fit even when wrapped is set smaller, never cut off.
    QFont f = font();
    while (f.pixelSize() > 8) {
        const QRect noetig = QFontMetrics(f).boundingRect(innen, art, text);
        if (noetig.width() <= innen.width() && noetig.height() <= innen.height()) break;
        f.setPixelSize(f.pixelSize() - 1);
    }
    p.setFont(f);
    p.drawText(innen, art, text);
    // The button the keyboard would press wears a dotted frame inside its bevel.
    if (hasFocus()) {
        p.setPen(QPen(p.pen().color(), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

} // namespace tessaron

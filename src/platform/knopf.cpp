/*
 * Paints a push button's caption itself, at a pixel size found by shrinking one pixel at a time
 * until the wrapped text fits inside the bevel. Buttons joined by gleicheSchrift share one Gruppe,
 * whose size is worked out once, on the first asking, and then used by each member.
 */
#include "platform/knopf.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace tessaron {

namespace {
// The accelerator letter after "&" is always shown underlined.
constexpr int textart = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
} // namespace

bool Knopf::passt(int pixel) const {
    QFont f = font();
    f.setPixelSize(pixel);
    const QRect innen = beschriftung();
    // Laid out with word wrap in the caption area, the caption fits only if both the width and the
    // height it needs stay within that area.
    const QRect noetig = QFontMetrics(f).boundingRect(innen, textart, text());
    return noetig.width() <= innen.width() && noetig.height() <= innen.height();
}

// A caption that does not fit even when wrapped is set smaller, down to 8 pixels.
int Knopf::eigenePixel() const {
    int pixel = font().pixelSize();
    while (pixel > 8 && !passt(pixel)) --pixel;
    return pixel;
}

bool Knopf::beschriftungPasst() const {
    return passt(schriftpixel());
}

int Knopf::schriftpixel() const {
    if (!gruppe) return eigenePixel();
    // A size of 0 means not yet found, so the first caller takes the least size over all members,
    // and it is never worked out again afterwards.
    if (gruppe->pixel == 0) {
        gruppe->pixel = eigenePixel();
        for (const QPointer<Knopf>& k : gruppe->knoepfe)
            if (k) gruppe->pixel = std::min(gruppe->pixel, k->eigenePixel());
    }
    return gruppe->pixel;
}

void Knopf::gleicheSchrift(const std::vector<QPushButton*>& knoepfe) {
    auto g = std::make_shared<Gruppe>();
    for (QPushButton* k : knoepfe)
        if (auto* knopf = qobject_cast<Knopf*>(k)) {
            g->knoepfe.emplace_back(knopf);
            knopf->gruppe = g;
        }
}

void Knopf::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text cleared, the style draws only the bevel; the caption follows at the chosen
    // size and moves one pixel while the button is held down.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    QFont f = font();
    f.setPixelSize(schriftpixel());
    p.setFont(f);
    p.drawText(beschriftung().translated(isDown() ? QPoint(1, 1) : QPoint()), textart, text());
    // The button the keyboard would press wears a dotted frame inside its bevel.
    if (hasFocus()) {
        p.setPen(QPen(p.pen().color(), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

} // namespace tessaron

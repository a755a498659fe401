/*
 * Implements the up/down selector with two child tool buttons that split the widget's height.
 * Their clicks, the arrow keys and program calls all end in setValue. setValue clamps the value,
 * stores it, emits Change and then tells accessibility. The direction of each arrow depends on
 * whether oben exceeds unten. Gaining or losing focus lays out the arrows again inside a 2-pixel
 * highlight frame, which paintEvent draws.
 */
#include "platform/aufdownwahl.h"

#include "platform/vorlesen.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

namespace tessaron {

AufDownWahl::AufDownWahl(QWidget* eltern, int oben_, int unten_, int wert_)
    : QWidget(eltern), oben(oben_), unten(unten_), wert(wert_), pfeilHoch(new QToolButton(this)),
      pfeilRunter(new QToolButton(this)) {
    pfeilHoch->setArrowType(Qt::UpArrow);
    pfeilRunter->setArrowType(Qt::DownArrow);
    pfeilHoch->setObjectName("hoch");
    pfeilRunter->setObjectName("runter");
    pfeilHoch->setAccessibleName(tr("Pfeil nach oben"));
    pfeilRunter->setAccessibleName(tr("Pfeil nach unten"));
    setFocusPolicy(Qt::StrongFocus);
    for (QToolButton* b : {pfeilHoch, pfeilRunter}) {
        b->setAutoRepeat(true);
        // The buttons take no focus, so keyboard focus stays on the selector itself. Auto-repeat
        // lets a held arrow step again and again.
        b->setFocusPolicy(Qt::NoFocus);
    }
    // Example: with oben 10 and unten 1, up adds 1; with oben 1 and unten 10, up subtracts 1.
    // Either way it moves towards oben.
    connect(pfeilHoch, &QToolButton::clicked, this, [this] { schritt(oben > unten ? 1 : -1); });
    connect(pfeilRunter, &QToolButton::clicked, this, [this] { schritt(oben > unten ? -1 : 1); });
}

void AufDownWahl::setValue(int neu) {
    // Example: with range 1..10, setValue(12) stores 10. If the value was already 10, it returns
    // before Change.
    neu = std::clamp(neu, minimum(), maximum());
    if (neu == wert) return;
    wert = neu;
    emit Change();
    // Told once the handlers have settled the value and the text that shows it; a handler
    // that set it again has told its own.
    if (wert != neu) return;
    QAccessibleValueChangeEvent e(this, wert);
    zugangMelden(e);
}

int AufDownWahl::minimum() const {
    return std::min(oben, unten);
}

int AufDownWahl::maximum() const {
    return std::max(oben, unten);
}

QString AufDownWahl::anzeigetext() const {
    // Reads the label at call time, so it reflects whatever a Change handler last wrote there.
    return anzeigefeld ? anzeigefeld->text() : QString::number(wert);
}

QString AufDownWahl::vorlesetext() const {
    const QString t = anzeigetext();
    return zusatz.isEmpty() ? t : t + QStringLiteral(", ") + zusatz;
}

void AufDownWahl::schritt(int richtung) {
    // A step past either end is clamped back to the current value, so no Change fires.
    setValue(wert + richtung);
}

void AufDownWahl::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        // Keys go through click(), so they share the buttons' direction logic. PageUp and PageDown
        // step by one, like the arrows.
        pfeilHoch->click();
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        pfeilRunter->click();
        break;
    default:
        // Other keys, Tab included, reach QWidget, so focus still moves on.
        QWidget::keyPressEvent(e);
    }
}

// With the focus, the arrows stand inside a frame in the highlight colour.
void AufDownWahl::anordnen() {
    // Example: a focused 20 x 40 widget gives inner 16 x 36, so each arrow is 16 x 18. Unfocused
    // at height 41, the top arrow gets 20 and the bottom one 21.
    const QRect innen = hasFocus() ? rect().adjusted(2, 2, -2, -2) : rect();
    const int h = innen.height() / 2;
    pfeilHoch->setGeometry(innen.x(), innen.y(), innen.width(), h);
    pfeilRunter->setGeometry(innen.x(), innen.y() + h, innen.width(), innen.height() - h);
}

void AufDownWahl::resizeEvent(QResizeEvent*) {
    anordnen();
}

void AufDownWahl::focusInEvent(QFocusEvent*) {
    // The frame appears and disappears with focus, so both focus handlers lay out and repaint.
    anordnen();
    update();
}

void AufDownWahl::focusOutEvent(QFocusEvent*) {
    anordnen();
    update();
}

void AufDownWahl::paintEvent(QPaintEvent*) {
    if (hasFocus()) QPainter(this).fillRect(rect(), palette().color(QPalette::Highlight));
}

} // namespace tessaron

/*
 * Keeps a marked cell on a Bildflaeche and drives it from the keyboard. An event filter on the box
 * takes its key presses and focus changes: arrows move the marked cell within the map's bounds,
 * and Return, Enter or Space call the click function at a pixel inside the cell. After every move,
 * press or focus-in, the cell's text, with any answer from the click in front, becomes the box's
 * accessible description and goes to the box's stelleSetzen. The frame is drawn through the box's
 * darueberMalen hook, and only while the box has the focus.
 */
#include "platform/zellenmarker.h"

#include "platform/bildflaeche.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace tessaron {

Zellenmarker::Zellenmarker(Bildflaeche* f, Zellenmass m, std::function<QString(Zelle)> text,
                           std::function<QString(QPoint)> klick)
    : QObject(f), flaeche(f), mass(m), zellentext(std::move(text)), klicken(std::move(klick)) {
    // Reached with Tab only, so a mouse player never sees the keyboard's marker.
    flaeche->setFocusPolicy(Qt::TabFocus);
    flaeche->installEventFilter(this);
    flaeche->darueberMalen = [this](QPainter& p) { malen(p); };
}

bool Zellenmarker::eventFilter(QObject* o, QEvent* e) {
    if (o == flaeche) {
        // A handled key returns true, so the box itself never gets the arrows, Return or Space.
        if (e->type() == QEvent::KeyPress && taste(static_cast<QKeyEvent&>(*e))) return true;
        if (e->type() == QEvent::FocusIn) beschreiben(); // what the cells say may have changed
        // Repainting on focus in and out makes the frame appear and go, since malen draws it only
        // with the focus.
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) flaeche->update();
    }
    return QObject::eventFilter(o, e);
}

std::optional<QPoint> pfeilschritt(int taste) {
    switch (taste) {
    case Qt::Key_Left:
        return QPoint(-1, 0);
    case Qt::Key_Right:
        return QPoint(1, 0);
    case Qt::Key_Up:
        return QPoint(0, -1);
    case Qt::Key_Down:
        return QPoint(0, 1);
    default:
        return std::nullopt;
    }
}

// Arrows move the marker a cell, with Shift ten; Return or Space is a click on its cell.
bool Zellenmarker::taste(const QKeyEvent& e) {
    if (const std::optional<QPoint> d = pfeilschritt(e.key())) {
        const int weit = e.modifiers() & Qt::ShiftModifier ? 10 : 1;
        bewegen(d->x() * weit, d->y() * weit);
        return true;
    }
    const bool druck =
        e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter || e.key() == Qt::Key_Space;
    if (!druck) return false;
    // One press, one click: a held key does not click again and again.
    if (!e.isAutoRepeat()) beschreiben(klicken(zellenort().topLeft() + QPoint(1, 1)));
    return true;
}

void Zellenmarker::bewegen(int dx, int dy) {
    // Cells count from 1. Example: x at 5 and Shift+Left gives dx -10, and clamp(-5, 1,
    // kartenbreite) is 1, so the marker stops at the first column.
    markiert = {std::clamp(markiert.x + dx, 1, kartenbreite),
                std::clamp(markiert.y + dy, 1, kartenhoehe)};
    beschreiben();
    flaeche->update();
}

QRect Zellenmarker::zellenort() const {
    return {zellenlinks(mass, markiert), zellenoben(mass, markiert), mass.groesse, mass.groesse};
}

void Zellenmarker::beschreiben(const QString& antwort) {
    const QString zelle = zellentext(markiert);
    // stelleSetzen's last argument is true only when there is an answer.
    const QString text = antwort.isEmpty() ? zelle : antwort + QStringLiteral("\r\n") + zelle;
    flaeche->setAccessibleDescription(text);
    flaeche->stelleSetzen(zellenort(), text, !antwort.isEmpty());
}

void Zellenmarker::malen(QPainter& p) const {
    if (flaeche->hasFocus()) markierungsrahmen(p, zellenort());
}

void markierungsrahmen(QPainter& p, QRect ort) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1));
    // The white outline lies one pixel outside the black one, and both lie outside the cell's box.
    p.drawRect(ort.adjusted(-3, -3, 2, 2));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(ort.adjusted(-2, -2, 1, 1));
}

} // namespace tessaron

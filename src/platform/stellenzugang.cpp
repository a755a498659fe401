/*
 * Exposes a picture box to a screen reader with its keyboard place as one extra child, and gives
 * that place an interface of its own. The box's interface appends the place after the widget's own
 * children. The place's interface reaches its box through its QObject parent. Name, focus,
 * visibility and geometry are all read live from the box.
 */
#include "platform/stellenzugang.h"

#include "platform/bildflaeche.h"

#include <QWindow>

namespace tessaron {

Flaechenzugang::Flaechenzugang(Bildflaeche* f) : QAccessibleWidget(f) {}

Bildflaeche* Flaechenzugang::flaeche() const {
    return static_cast<Bildflaeche*>(widget());
}

QAccessibleInterface* Flaechenzugang::stellenzugang() const {
    Flaechenstelle* s = flaeche()->stelle();
    // No current place yields nullptr, matching the count in childCount.
    return s ? QAccessible::queryAccessibleInterface(s) : nullptr;
}

// The place comes after the box's own children, if it has any.
int Flaechenzugang::childCount() const {
    return QAccessibleWidget::childCount() + (flaeche()->stelle() ? 1 : 0);
}

QAccessibleInterface* Flaechenzugang::child(int index) const {
    const int eigene = QAccessibleWidget::childCount();
    if (index < eigene) return QAccessibleWidget::child(index);
    // Example: with two widget children, indices 0 and 1 go to them, 2 is the place, and 3 or more
    // give nullptr; without a place, index 2 also gives nullptr.
    return index == eigene ? stellenzugang() : nullptr;
}

int Flaechenzugang::indexOfChild(const QAccessibleInterface* kind) const {
    // The place is matched by its object first, since the base class only knows widget children.
    if (kind && kind->object() && kind->object() == flaeche()->stelle())
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(kind);
}

QAccessibleInterface* Flaechenzugang::focusChild() const {
    // While the box has the focus, the focused child is always the place, never a widget child.
    return flaeche()->hasFocus() ? stellenzugang() : nullptr;
}

Stellenzugang::Stellenzugang(Flaechenstelle* s) : QAccessibleObject(s) {}

Flaechenstelle* Stellenzugang::stelle() const {
    return static_cast<Flaechenstelle*>(object());
}

Bildflaeche* Stellenzugang::flaeche() const {
    // Assumes the place's QObject parent is its box.
    return static_cast<Bildflaeche*>(stelle()->parent());
}

QAccessibleInterface* Stellenzugang::parent() const {
    return QAccessible::queryAccessibleInterface(flaeche());
}

QString Stellenzugang::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? stelle()->text : QString();
}

// Only the newest place is there; one the marker has left is gone from view.
QAccessible::State Stellenzugang::state() const {
    QAccessible::State s;
    // A place stays current only while the box still returns it; an older one reports invisible
    // and never focused.
    const bool aktuell = flaeche()->stelle() == stelle();
    s.focusable = true;
    s.focused = aktuell && flaeche()->hasFocus();
    s.invisible = !aktuell || !flaeche()->isVisible();
    return s;
}

QRect Stellenzugang::rect() const {
    // Like a tab, the place's rectangle is in the box's pixels and is shifted by the border before
    // mapping to the screen.
    const QRect r = stelle()->ort.translated(flaeche()->rand(), flaeche()->rand());
    return QRect(flaeche()->mapToGlobal(r.topLeft()), r.size());
}

QWindow* Stellenzugang::window() const {
    return flaeche()->window()->windowHandle();
}

} // namespace tessaron

/*
 * Implements the screen reader's view of the tab strip. The list interface exposes each tab object
 * as a child in strip order. Each tab's interface reads its name, selection, focus and place live
 * from the strip, so nothing here needs updating when the chosen tab changes. Both reach their
 * objects by casting what they wrap.
 */
#include "platform/reiterzugang.h"

#include <QWindow>

namespace tessaron {

Reiterlistenzugang::Reiterlistenzugang(Reiterleiste* l)
    : QAccessibleWidget(l, QAccessible::PageTabList) {}

Reiterleiste* Reiterlistenzugang::leiste() const {
    return static_cast<Reiterleiste*>(widget());
}

int Reiterlistenzugang::childCount() const {
    return int(leiste()->reiter().size());
}

QAccessibleInterface* Reiterlistenzugang::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    // Out-of-range indices return nullptr instead of indexing the vector.
    return QAccessible::queryAccessibleInterface(leiste()->reiter()[index]);
}

int Reiterlistenzugang::indexOfChild(const QAccessibleInterface* kind) const {
    if (!kind) return -1;
    const auto& alle = leiste()->reiter();
    for (int i = 0; i < int(alle.size()); ++i)
        if (kind->object() == alle[i]) return i;
    return -1;
}

QAccessibleInterface* Reiterlistenzugang::focusChild() const {
    // The chosen tab counts as focused only while the strip itself holds the focus.
    return leiste()->hasFocus() ? child(leiste()->gewaehlt()) : nullptr;
}

Reiterzugang::Reiterzugang(Reiterobjekt* r) : QAccessibleObject(r) {}

Reiterobjekt* Reiterzugang::reiter() const {
    return static_cast<Reiterobjekt*>(object());
}

Reiterleiste* Reiterzugang::leiste() const {
    // Relies on the tab's QObject parent being its strip, as the tab's constructor sets it.
    return static_cast<Reiterleiste*>(reiter()->parent());
}

QAccessibleInterface* Reiterzugang::parent() const {
    return QAccessible::queryAccessibleInterface(leiste());
}

QString Reiterzugang::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? reiter()->name : QString();
}

QAccessible::State Reiterzugang::state() const {
    QAccessible::State s;
    const bool gewaehlt = leiste()->gewaehlt() == reiter()->nummer;
    s.selectable = true;
    s.selected = gewaehlt;
    s.focusable = true;
    s.focused = gewaehlt && leiste()->hasFocus();
    s.invisible = !leiste()->isVisible();
    return s;
}

QRect Reiterzugang::rect() const {
    // ort is in the strip's own pixels, so it is shifted by the strip's border before mapping to
    // the screen. Example: ort at (10,0) with rand() 2 becomes (12,2), then global.
    const QRect r = reiter()->ort.translated(leiste()->rand(), leiste()->rand());
    return QRect(leiste()->mapToGlobal(r.topLeft()), r.size());
}

QWindow* Reiterzugang::window() const {
    return leiste()->window()->windowHandle();
}

} // namespace tessaron

#include "platform/vorlesen.h"

#include "platform/bildschirme.h"

#include <QAccessible>
#include <QWidget>

namespace tessaron {

namespace {

// The registry of the screen an object lies on, found through its parents.
Bildschirme* registerVon(QObject* o) {
    for (; o; o = o->parent())
        if (auto* f = qobject_cast<Formular*>(o)) return &f->verzeichnis();
    return nullptr;
}

} // namespace

void zugangMelden(QAccessibleEvent& e) {
    if (Bildschirme* b = registerVon(e.object()); b && b->zugangszeuge) b->zugangszeuge(e);
    QAccessible::updateAccessibility(&e);
}

void neuVorstellen(QWidget* w, bool melden) {
    // A new object has a new path on the reader's bus; a list's rows go with the list.
    if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
    if (!melden || !w->hasFocus()) return;
    QAccessibleEvent e(w, QAccessible::Focus);
    QAccessibleInterface* neu = QAccessible::queryAccessibleInterface(w);
    if (QAccessibleInterface* teil = neu ? neu->focusChild() : nullptr)
        e.setChild(neu->indexOfChild(teil));
    zugangMelden(e);
}

void ueberschriftMitgeben(QWidget* ziel, const QString& ueberschrift) {
    const QString hinweis = ziel->toolTip();
    ziel->setAccessibleDescription(
        hinweis.isEmpty() ? ueberschrift : ueberschrift + QStringLiteral(". ") + hinweis);
}

} // namespace tessaron

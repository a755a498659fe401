#include "platform/vorlesen.h"

#include "platform/bildschirme.h"

#include <QAccessible>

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

void ueberschriftMitgeben(QWidget* ziel, const QString& ueberschrift) {
    const QString hinweis = ziel->toolTip();
    ziel->setAccessibleDescription(
        hinweis.isEmpty() ? ueberschrift : ueberschrift + QStringLiteral(". ") + hinweis);
}

} // namespace tessaron

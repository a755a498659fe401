#include "platform/vorlesen.h"

#include "platform/bildschirme.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace tessaron {

namespace {

// The registry of the screen an object lies on, found through its parents.
Bildschirme* registerVon(QObject* o) {
    for (; o; o = o->parent())
        if (auto* f = qobject_cast<Formular*>(o)) return &f->verzeichnis();
    return nullptr;
}

// Keeps a control's own description while an announcement stands in front of it, and puts it
// back as the focus leaves.
class Ansagerest : public QObject {
  public:
    Ansagerest(QWidget* w) : QObject(w), eigen(w->accessibleDescription()) {
        w->installEventFilter(this);
    }
    const QString eigen;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) {
            static_cast<QWidget*>(o)->setAccessibleDescription(eigen);
            deleteLater();
        }
        return false;
    }
};

QAccessible::UpdateHandler weiter = nullptr;

bool ungesehen(const QAccessibleEvent& e) {
    switch (e.type()) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::TextUpdated:
        break;
    default:
        return false;
    }
    QObject* o = e.object();
    while (o && !o->isWidgetType()) o = o->parent();
    return o && !static_cast<QWidget*>(o)->window()->windowHandle();
}

void aenderungsfilter(QAccessibleEvent* e) {
    if (ungesehen(*e)) return;
    if (weiter) return weiter(e);
    // The toolkit's own way to the reader, which it takes where no handler is put in.
    QPlatformIntegration* plattform = QGuiApplicationPrivate::platformIntegration();
    if (QPlatformAccessibility* p = plattform ? plattform->accessibility() : nullptr;
        p && QAccessible::isActive())
        p->notifyAccessibilityUpdate(e);
}

} // namespace

void aenderungsfilterEinsetzen() {
    const QAccessible::UpdateHandler vorher = QAccessible::installUpdateHandler(aenderungsfilter);
    if (vorher != aenderungsfilter) weiter = vorher;
}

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

void mitAnsageVorstellen(QWidget* w, const QString& ansage) {
    if (!w->hasFocus()) return;
    auto* rest = w->findChild<Ansagerest*>(QString(), Qt::FindDirectChildrenOnly);
    if (!rest) rest = new Ansagerest(w);
    w->setAccessibleDescription(
        rest->eigen.isEmpty() ? ansage : ansage + QStringLiteral(". ") + rest->eigen);
    neuVorstellen(w, true);
}

void ueberschriftMitgeben(QWidget* ziel, const QString& ueberschrift) {
    const QString hinweis = ziel->toolTip();
    ziel->setAccessibleDescription(
        hinweis.isEmpty() ? ueberschrift : ueberschrift + QStringLiteral(". ") + hinweis);
}

} // namespace tessaron

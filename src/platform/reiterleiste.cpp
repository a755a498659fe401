#include "platform/reiterleiste.h"

#include "platform/zellenmarker.h"
#include "platform/zugang.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWindow>
#include <mutex>

namespace tessaron {

namespace {

QAccessibleInterface* fabrik(const QString& klasse, QObject* o) {
    if (klasse == QLatin1String(Reiterleiste::staticMetaObject.className()))
        if (auto* l = qobject_cast<Reiterleiste*>(o)) return new Reiterlistenzugang(l);
    if (klasse == QLatin1String(Reiterobjekt::staticMetaObject.className()))
        if (auto* r = qobject_cast<Reiterobjekt*>(o)) return new Reiterzugang(r);
    return nullptr;
}

} // namespace

Reiterobjekt::Reiterobjekt(QObject* leiste, int n, QRect o, QString t)
    : QObject(leiste), nummer(n), ort(o), name(std::move(t)) {
    setObjectName(name);
}

Reiterleiste::Reiterleiste(QWidget* eltern, QImage bild, const QString& zeigt,
                           std::vector<Angabe> reiter)
    : Bildflaeche(eltern, std::move(bild), zeigt) {
    static std::once_flag einmal;
    std::call_once(einmal, [] { QAccessible::installFactory(fabrik); });
    for (const Angabe& r : reiter)
        alle.push_back(new Reiterobjekt(this, int(alle.size()), r.ort, r.name));
    // Reached with Tab only, so a mouse player never sees the keyboard's frame.
    setFocusPolicy(Qt::TabFocus);
    // The chosen tab framed while the strip has the focus, inside its band.
    darueberMalen = [this](QPainter& p) {
        if (hasFocus() && !alle.empty())
            markierungsrahmen(p, alle[aktuell]->ort.adjusted(3, 3, -3, -3));
    };
}

void Reiterleiste::setGewaehlt(int nummer) {
    if (nummer < 0 || nummer >= int(alle.size())) return;
    const bool neu = nummer != aktuell;
    aktuell = nummer;
    update();
    if (!neu) return;
    sagen(QAccessible::Selection);
    if (hasFocus()) sagen(QAccessible::Focus);
}

void Reiterleiste::sagen(QAccessible::Event art) {
    QAccessibleEvent e(alle[aktuell], art);
    zugangMelden(e);
}

void Reiterleiste::keyPressEvent(QKeyEvent* e) {
    const int schritt = e->key() == Qt::Key_Left ? -1 : e->key() == Qt::Key_Right ? 1 : 0;
    // Arrows may come marked as keypad keys; any other modifier leaves them to others.
    const Qt::KeyboardModifiers andere =
        e->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    if (!schritt || andere != Qt::NoModifier) {
        Bildflaeche::keyPressEvent(e);
        return;
    }
    const int ziel = aktuell + schritt;
    if (ziel >= 0 && ziel < int(alle.size()) && waehlen) waehlen(ziel);
}

// The strip as a whole takes the focus; its chosen tab is what a screen reader should say.
void Reiterleiste::focusInEvent(QFocusEvent* e) {
    Bildflaeche::focusInEvent(e);
    if (!alle.empty()) sagen(QAccessible::Focus);
    update();
}

void Reiterleiste::focusOutEvent(QFocusEvent* e) {
    Bildflaeche::focusOutEvent(e);
    update();
}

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
    return leiste()->hasFocus() ? child(leiste()->gewaehlt()) : nullptr;
}

Reiterzugang::Reiterzugang(Reiterobjekt* r) : QAccessibleObject(r) {}

Reiterobjekt* Reiterzugang::reiter() const {
    return static_cast<Reiterobjekt*>(object());
}

Reiterleiste* Reiterzugang::leiste() const {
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
    const QRect r = reiter()->ort.translated(leiste()->rand(), leiste()->rand());
    return QRect(leiste()->mapToGlobal(r.topLeft()), r.size());
}

QWindow* Reiterzugang::window() const {
    return leiste()->window()->windowHandle();
}

} // namespace tessaron

#include "platform/reiterleiste.h"

#include "platform/vorlesen.h"
#include "platform/zellenmarker.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

namespace tessaron {

Reiterobjekt::Reiterobjekt(QObject* leiste, int n, QRect o, QString t)
    : QObject(leiste), nummer(n), ort(o), name(std::move(t)) {
    setObjectName(name);
}

Reiterleiste::Reiterleiste(QWidget* eltern, QImage bild, const QString& zeigt,
                           std::vector<Angabe> reiter)
    : Bildflaeche(eltern, std::move(bild), zeigt), leistenname(zeigt) {
    for (const Angabe& r : reiter)
        alle.push_back(new Reiterobjekt(this, int(alle.size()), r.ort, r.name));
    benennen();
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
    benennen();
    sagen(QAccessible::Selection);
    if (hasFocus()) sagen(QAccessible::Focus);
}

// A screen reader reads the strip itself as it takes the focus, and a change of its name while
// it has it; the name carries the chosen tab, so both say which tab is chosen.
void Reiterleiste::benennen() {
    if (alle.empty()) return;
    setAccessibleName(leistenname + QStringLiteral(": ") + alle[aktuell]->name);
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

} // namespace tessaron

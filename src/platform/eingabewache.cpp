#include "platform/eingabewache.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace tessaron {

namespace {

// From the first event to the second, in milliseconds.
qint64 abstand(Eingabezeit frueher, Eingabezeit spaeter) {
    if (frueher.system != 0 && spaeter.system != 0)
        return static_cast<qint64>(spaeter.system) - static_cast<qint64>(frueher.system);
    return spaeter.ankunft - frueher.ankunft;
}

// A held key repeats at the keyboard's rate; a hand cannot strike the same key again that
// soon after letting it go.
qint64 wiederholabstand() {
    const int rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
    return rate > 0 ? 1000 / rate : 33;
}

qint64 seitStart() {
    static QElapsedTimer start = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return start.elapsed();
}

} // namespace

Zugangseingabe::Zugangseingabe() : QEvent(art()) {}

QEvent::Type Zugangseingabe::art() {
    static const auto typ = static_cast<QEvent::Type>(QEvent::registerEventType());
    return typ;
}

bool zugangseingabeZulassen(QWidget* steuerelement) {
    Zugangseingabe e;
    QCoreApplication::sendEvent(steuerelement, &e);
    return !e.verworfen;
}

Uebergabe::Uebergabe(QObject* schirm, Eingabewaechter& wache) : QObject(schirm), wache(wache) {}

void Uebergabe::uebergeben(const Uebergabe& ausloeser) {
    uebergabedruck = ausloeser.letzterDruck;
    uebergabetaste = ausloeser.letzteTaste;
    // Input still waiting in the queue was made for the player before; it goes unseen, so
    // no handler runs inside this one.
    for (QEvent::Type t :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
          QEvent::KeyPress, QEvent::KeyRelease, QEvent::Wheel})
        QCoreApplication::removePostedEvents(nullptr, t);
    wache.wechsel();
}

bool Uebergabe::verwirft(const QEvent& e, Eingabezeit zeit, bool wiederholt) {
    switch (e.type()) {
    case QEvent::MouseButtonRelease:
        return std::exchange(druckVerworfen, false);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        druckVerworfen = druckVerwirft(zeit, 0);
        return druckVerworfen;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return tasteVerwirft(static_cast<const QKeyEvent&>(e), zeit, wiederholt);
    default:
        // A screen reader's press, value or text counts as a click.
        return e.type() == Zugangseingabe::art() && druckVerwirft(zeit, 0);
    }
}

bool Uebergabe::nachUebergabe(Eingabezeit zeit) const {
    return uebergabedruck && Eingabewaechter::kurzDavor(*uebergabedruck, zeit);
}

// A press after the double-click interval is the next player's own, and ends the hand-over's
// reach.
bool Uebergabe::druckVerwirft(Eingabezeit zeit, int taste) {
    if (nachUebergabe(zeit)) return true;
    uebergabedruck.reset();
    letzterDruck = zeit;
    letzteTaste = taste;
    return false;
}

// The keys that press a focused or default button. A key held through the hand-over repeats
// for nothing however long it is held.
bool Uebergabe::tasteVerwirft(const QKeyEvent& e, Eingabezeit zeit, bool wiederholt) {
    const int taste = e.key();
    if (e.type() == QEvent::KeyRelease) {
        if (taste != verworfeneTaste) return false;
        if (!e.isAutoRepeat()) verworfeneTaste = 0;
        return true;
    }
    const bool aktiviert =
        taste == Qt::Key_Space || taste == Qt::Key_Return || taste == Qt::Key_Enter || wiederholt;
    const bool gehalten = wiederholt && uebergabedruck && taste == uebergabetaste;
    if (aktiviert && (gehalten || nachUebergabe(zeit))) {
        verworfeneTaste = taste;
        return true;
    }
    if (wiederholt) return false;
    return druckVerwirft(zeit, taste);
}

Eingabewaechter::Eingabewaechter() : uhr(seitStart) {}

bool Eingabewaechter::istEingabe(const QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

bool Eingabewaechter::kurzDavor(Eingabezeit frueher, Eingabezeit spaeter) {
    const qint64 d = abstand(frueher, spaeter);
    return d >= 0 && d < QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

void Eingabewaechter::anhalten(bool an) {
    angehalten = an;
}

void Eingabewaechter::wechsel() {
    for (auto& [taste, lage] : tasten)
        if (lage.unten || (taste != 0 && taste == zuletztLosgelassen)) lage.veraltet = true;
}

bool Eingabewaechter::eventFilter(QObject* o, QEvent* e) {
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (e->type() == Zugangseingabe::art()) {
        auto* z = static_cast<Zugangseingabe*>(e);
        z->verworfen = verwirft(w, e);
        return z->verworfen;
    }
    // A screen or a dialog comes or goes: whatever key is down was meant for the one before.
    const bool fenster = (e->type() == QEvent::Show || e->type() == QEvent::Hide) && w->isWindow();
    if (fenster && (qobject_cast<QDialog*>(w) ||
                    w->findChild<Uebergabe*>(QString(), Qt::FindDirectChildrenOnly)))
        wechsel();
    return istEingabe(e) && verwirft(w, e);
}

bool Eingabewaechter::verwirft(QWidget* ziel, QEvent* e) {
    const Eingabezeit zeit{e->isInputEvent() ? static_cast<QInputEvent*>(e)->timestamp() : 0,
                           uhr()};
    bool wiederholt = false;
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
        const auto& taste = static_cast<const QKeyEvent&>(*e);
        wiederholt = tasteWiederholt(taste, zeit);
        if (tasteVerwirft(taste, zeit, wiederholt)) return true;
    } else if (e->type() != QEvent::MouseMove) {
        zuletztLosgelassen = 0;
    }
    if (angehalten || (weicht && weicht(*ziel->window()))) return true;
    // A reader reaches every control, also one its screen does not show.
    const bool gezeigt =
        e->type() == Zugangseingabe::art() ? ziel->isVisible() : ziel->window()->isVisible();
    if (!gezeigt) return true;
    auto* u = ziel->window()->findChild<Uebergabe*>(QString(), Qt::FindDirectChildrenOnly);
    return u && u->verwirft(*e, zeit, wiederholt);
}

// The window system marks most repeats, but not all: an unmarked one is a release and a
// press at once, which no hand does.
bool Eingabewaechter::tasteWiederholt(const QKeyEvent& e, Eingabezeit zeit) const {
    if (e.isAutoRepeat() || e.type() != QEvent::KeyPress) return e.isAutoRepeat();
    const auto lage = tasten.find(e.key());
    if (lage == tasten.end() || !lage->second.los) return false;
    const qint64 d = abstand(*lage->second.los, zeit);
    return d >= 0 && d <= wiederholabstand();
}

// Follows every key up and down; a key held through a switch is dropped until a fresh press.
bool Eingabewaechter::tasteVerwirft(const QKeyEvent& e, Eingabezeit zeit, bool wiederholt) {
    Tastenlage& lage = tasten[e.key()];
    if (e.type() == QEvent::KeyRelease) {
        zuletztLosgelassen = e.key();
        lage.los = zeit;
        if (!e.isAutoRepeat()) lage.unten = false;
        return lage.veraltet;
    }
    zuletztLosgelassen = 0;
    lage.unten = true;
    if (!wiederholt) lage.veraltet = false;
    return lage.veraltet;
}

} // namespace tessaron

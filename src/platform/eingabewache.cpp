#include "platform/eingabewache.h"

#include "platform/vorlesen.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>
#include <QWindow>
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

bool istTaste(const QEvent& e) {
    return e.type() == QEvent::KeyPress || e.type() == QEvent::KeyRelease ||
           e.type() == QEvent::ShortcutOverride;
}

bool istDruck(const QEvent& e) {
    switch (e.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

Uebergabe* schirmlage(const QWidget& fenster) {
    return fenster.findChild<Uebergabe*>(QString(), Qt::FindDirectChildrenOnly);
}

Uebergabe* schirmlage(const QWindow& fenster) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == &fenster) return schirmlage(*w);
    return nullptr;
}

// The release that goes with a dropped key press is dropped too.
bool losVerwirft(int& verworfen, const QKeyEvent& e) {
    if (e.key() != verworfen) return false;
    if (!e.isAutoRepeat()) verworfen = 0;
    return true;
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

void verzoegertKlicken(QAbstractButton* knopf) {
    if (!knopf->isEnabled() || knopf->isDown()) return;
    knopf->setDown(true);
    QTimer::singleShot(100, knopf, [knopf] {
        if (!knopf->isDown()) return; // a switch let go of it meanwhile
        knopf->setDown(false);
        if (zugangseingabeZulassen(knopf)) knopf->click();
    });
}

Uebergabe::Uebergabe(QObject* schirm, Eingabewaechter& wache) : QObject(schirm), wache(wache) {}

void Uebergabe::uebergeben(const Uebergabe& ausloeser) {
    uebergabe = ausloeser.letzter;
    // Input still waiting in the queue was made for the player before; it goes unseen, so
    // no handler runs inside this one.
    for (QEvent::Type t :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
          QEvent::KeyPress, QEvent::KeyRelease, QEvent::Wheel})
        QCoreApplication::removePostedEvents(nullptr, t);
    wache.wechsel();
    wache.standAbwarten(*this);
}

Eingabewaechter::Eingabewaechter() : uhr(seitStart) {
    if (auto* d = QAbstractEventDispatcher::instance())
        connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &Eingabewaechter::gestanden);
}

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
    // A button held down (an arrow repeating under the mouse, a mnemonic's press under way)
    // lets go without a click: a release beside it, past the guard and the parents.
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(-1, -1), QPointF(-1, -1), Qt::LeftButton,
                    Qt::NoButton, {});
    for (QWidget* w : QApplication::allWidgets())
        if (auto* k = qobject_cast<QAbstractButton*>(w); k && k->isDown())
            static_cast<QObject*>(k)->event(&los);
}

void Eingabewaechter::standAbwarten(Uebergabe& schirm) {
    schirm.stand = uhr();
    schirm.wartet = true;
    if (std::ranges::none_of(wartende, [&](const QPointer<Uebergabe>& u) { return u == &schirm; }))
        wartende.emplace_back(&schirm);
}

// The program waits for input: every screen shown or handed over meanwhile stands painted.
void Eingabewaechter::gestanden() {
    if (wartende.empty()) return;
    const qint64 jetzt = uhr();
    for (const QPointer<Uebergabe>& u : std::exchange(wartende, {})) {
        if (!u) continue;
        u->stand = jetzt;
        u->wartet = false;
    }
}

bool Eingabewaechter::eventFilter(QObject* o, QEvent* e) {
    const bool verworfen = beurteilen(o, e);
    if (verworfen && e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->isAutoRepeat())
        fokusNachsagen(*o);
    return verworfen;
}

// A screen reader looks where the focus stands at every key and moves there without a word;
// a key dropped on a screen just shown may so have silenced the focus that screen told. It is
// told again, as a control the reader meets anew, once the key is through.
void Eingabewaechter::fokusNachsagen(QObject& ziel) {
    QWidget* fenster = nullptr;
    if (ziel.isWindowType()) {
        if (Uebergabe* u = schirmlage(static_cast<QWindow&>(ziel)))
            fenster = static_cast<QWidget*>(u->parent());
    } else {
        fenster = static_cast<QWidget&>(ziel).window();
    }
    if (!fenster || nachzusagen) return;
    nachzusagen = fenster;
    QTimer::singleShot(0, this, [this] {
        QWidget* f = std::exchange(nachzusagen, nullptr);
        if (!f || angehalten || !f->isActiveWindow() || (weicht && weicht(*f))) return;
        if (QWidget* fokus = f->focusWidget()) neuVorstellen(fokus, true);
    });
}

bool Eingabewaechter::beurteilen(QObject* o, QEvent* e) {
    if (o->isWindowType()) return istEingabe(e) && fensterVerwirft(*static_cast<QWindow*>(o), *e);
    if (!o->isWidgetType()) return false;
    auto& w = *static_cast<QWidget*>(o);
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Hide: {
        // A screen or a dialog comes or goes: whatever key is down was meant for the one
        // before. Not so where a switch ends by hiding the screens it left: a key pressed
        // meanwhile was pressed on the next one.
        Uebergabe* u = w.isWindow() ? schirmlage(w) : nullptr;
        const bool gezeigt = e->type() == QEvent::Show;
        if (!u && !(w.isWindow() && qobject_cast<QDialog*>(&w))) return false;
        if (!gezeigt && weicht && weicht(w)) return false;
        wechsel();
        if (gezeigt && u) standAbwarten(*u);
        return false;
    }
    case QEvent::UpdateRequest:
        // A screen waiting to stand is painted now.
        if (Uebergabe* u = wartende.empty() || !w.isWindow() ? nullptr : schirmlage(w);
            u && u->wartet)
            u->stand = uhr();
        return false;
    case QEvent::ShortcutOverride:
        // The first the guard sees of a key that may be a mnemonic: judged as its press. A
        // dropped one is taken as a plain key, which is dropped in turn.
        if (!verwirft(w, *e)) return false;
        e->accept();
        return true;
    case QEvent::Shortcut: {
        if (verwirft(w, *e)) return true;
        auto* knopf = qobject_cast<QAbstractButton*>(&w);
        if (!knopf || static_cast<QShortcutEvent*>(e)->isAmbiguous()) return false;
        verzoegertKlicken(knopf);
        return true;
    }
    default:
        break;
    }
    if (e->type() == Zugangseingabe::art()) {
        auto* z = static_cast<Zugangseingabe*>(e);
        z->verworfen = verwirft(w, *e);
        return z->verworfen;
    }
    return istEingabe(e) && verwirft(w, *e);
}

// Input as the window system delivers it, before any widget: every stamp teaches the clock's
// offset; a press made before its screen stood painted was meant for what stood there before.
bool Eingabewaechter::fensterVerwirft(QWindow& fenster, QEvent& e) {
    const auto& ein = static_cast<const QInputEvent&>(e);
    const qint64 wann = moment({ein.timestamp(), uhr()}, true);
    if (!istDruck(e)) return false;
    Uebergabe* u = schirmlage(fenster);
    if (!u || wann >= u->stand) return false;
    if (e.type() == QEvent::KeyPress)
        u->tasteLosVerwerfen = static_cast<const QKeyEvent&>(e).key();
    else if (e.type() != QEvent::Wheel)
        u->mausLosVerwerfen = true;
    return true;
}

bool Eingabewaechter::verwirft(QWidget& ziel, QEvent& e) {
    const Eingabezeit zeit{e.isInputEvent() ? static_cast<QInputEvent&>(e).timestamp() : 0, uhr()};
    bool wiederholt = false;
    if (istTaste(e)) {
        const auto& taste = static_cast<const QKeyEvent&>(e);
        wiederholt = tasteWiederholt(taste, zeit);
        if (tasteVeraltet(taste, zeit, wiederholt)) return true;
    } else if (e.type() != QEvent::MouseMove) {
        zuletztLosgelassen = 0;
    }
    if (schirmVerwirft(ziel, e)) return true;
    Uebergabe* u = schirmlage(*ziel.window());
    if (!u) return false;
    // A mnemonic comes from the window system's queue before its window sees the key.
    if (e.type() == QEvent::ShortcutOverride && moment(zeit, false) < u->stand) {
        u->tasteLosVerwerfen = static_cast<const QKeyEvent&>(e).key();
        return true;
    }
    return uebergabeVerwirft(*u, e, zeit, wiederholt);
}

bool Eingabewaechter::schirmVerwirft(const QWidget& ziel, const QEvent& e) const {
    if (angehalten || (weicht && weicht(*ziel.window()))) return true;
    // A reader reaches every control, also one its screen does not show.
    const bool gezeigt =
        e.type() == Zugangseingabe::art() ? ziel.isVisible() : ziel.window()->isVisible();
    return !gezeigt;
}

// The window system marks most repeats, but not all: an unmarked one is a release and a
// press at once, which no hand does.
bool Eingabewaechter::tasteWiederholt(const QKeyEvent& e, Eingabezeit zeit) const {
    if (e.isAutoRepeat() || e.type() == QEvent::KeyRelease) return e.isAutoRepeat();
    const auto lage = tasten.find(e.key());
    if (lage == tasten.end() || !lage->second.los) return false;
    const qint64 d = abstand(*lage->second.los, zeit);
    return d >= 0 && d <= wiederholabstand();
}

// Follows every key up and down; a key held through a switch is dropped until a fresh press.
bool Eingabewaechter::tasteVeraltet(const QKeyEvent& e, Eingabezeit zeit, bool wiederholt) {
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

bool Eingabewaechter::uebergabeVerwirft(Uebergabe& u, const QEvent& e, Eingabezeit zeit,
                                        bool wiederholt) {
    switch (e.type()) {
    case QEvent::MouseButtonRelease:
        return std::exchange(u.mausLosVerwerfen, false);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        u.mausLosVerwerfen = druckVerwirft(u, zeit, 0);
        return u.mausLosVerwerfen;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        break;
    default:
        // A screen reader's press, value or text counts as a click.
        return e.type() == Zugangseingabe::art() && druckVerwirft(u, zeit, 0);
    }
    const auto& k = static_cast<const QKeyEvent&>(e);
    if (k.type() == QEvent::KeyRelease) return losVerwirft(u.tasteLosVerwerfen, k);
    // The keys that press a focused or default button. A key held through the hand-over
    // repeats for nothing however long it is held.
    const bool aktiviert = k.key() == Qt::Key_Space || k.key() == Qt::Key_Return ||
                           k.key() == Qt::Key_Enter || wiederholt;
    const bool gehalten = wiederholt && u.uebergabe && k.key() == u.uebergabe->taste;
    const bool nachUebergabe = u.uebergabe && kurzDavor(u.uebergabe->zeit, zeit);
    if (aktiviert && (gehalten || nachUebergabe)) {
        u.tasteLosVerwerfen = k.key();
        return true;
    }
    return !wiederholt && druckVerwirft(u, zeit, k.key());
}

// A press after the double-click interval is the next player's own, and ends the hand-over's
// reach.
bool Eingabewaechter::druckVerwirft(Uebergabe& u, Eingabezeit zeit, int taste) {
    if (u.uebergabe && kurzDavor(u.uebergabe->zeit, zeit)) return true;
    u.uebergabe.reset();
    u.letzter = Uebergabe::Druck{zeit, taste};
    return false;
}

// A stamp on the guard's clock: the least gap from stamp to arrival is the nearest to none,
// input that came at once; a half minute's window forgets it slowly. A gap far above it is a
// clock that wrapped or started anew (a 32-bit server time after 49 days), learnt afresh.
qint64 Eingabewaechter::moment(Eingabezeit zeit, bool lernen) {
    if (zeit.system == 0) return zeit.ankunft;
    const qint64 luecke = zeit.ankunft - static_cast<qint64>(zeit.system);
    qint64 bisher = std::min(versatz.alt, versatz.neu);
    if (!lernen)
        return bisher == Versatz::kein ? zeit.ankunft : static_cast<qint64>(zeit.system) + bisher;
    constexpr qint64 haelfte = 30000, sprung = 600000;
    if (bisher != Versatz::kein && luecke - bisher > sprung) versatz = {};
    if (zeit.ankunft - versatz.seit >= haelfte || zeit.ankunft < versatz.seit)
        versatz = {versatz.neu, Versatz::kein, zeit.ankunft};
    versatz.neu = std::min(versatz.neu, luecke);
    bisher = std::min(versatz.alt, versatz.neu);
    return static_cast<qint64>(zeit.system) + bisher;
}

} // namespace tessaron

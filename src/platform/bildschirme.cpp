#include "platform/bildschirme.h"

#include "platform/fenster.h"
#include "state/texte.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace tessaron {

Formular::Formular(Bildschirme& b, const QString& caption, int breiteTwips, int hoeheTwips)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), bildschirme(b), m(b.m),
      zufall(b.zufall) {
    setWindowTitle(caption);
    setFixedSize(twips(breiteTwips), twips(hoeheTwips));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
}

void Formular::anzeigen() {
    if (!istGeladen) {
        istGeladen = true;
        zentrieren();
        tabfolgeSetzen();
        Form_Load();
    }
    // A screen the window manager let the player minimise comes back when it is wanted.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Formular::eingabeVerwerfen(const Formular& ausloeser) {
    uebergabedruck = ausloeser.letzterDruck;
    uebergabetaste = ausloeser.letzteTaste;
    gesperrt = true;
    QCoreApplication::processEvents();
    gesperrt = false;
}

bool Formular::verwirft(const QEvent& e) {
    if (gesperrt) return true;
    switch (e.type()) {
    case QEvent::MouseButtonRelease:
        return std::exchange(druckVerworfen, false);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return mausVerwirft(static_cast<const QMouseEvent&>(e));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return tasteVerwirft(static_cast<const QKeyEvent&>(e));
    default:
        return false;
    }
}

bool Formular::nachUebergabe(ulong zeit) const {
    const auto doppelklick =
        static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return uebergabedruck && zeit - *uebergabedruck < doppelklick;
}

bool Formular::mausVerwirft(const QMouseEvent& e) {
    const ulong zeit = e.timestamp();
    druckVerworfen = nachUebergabe(zeit);
    if (druckVerworfen) return true;
    uebergabedruck.reset();
    letzterDruck = zeit;
    letzteTaste = 0;
    return false;
}

// The keys that press a focused or default button. A key held through the hand-over repeats
// for nothing however long it is held; a key event without a time (made by a program, not
// the window system) cannot be told from a deliberate press and counts as one.
bool Formular::tasteVerwirft(const QKeyEvent& e) {
    const int taste = e.key();
    if (e.type() == QEvent::KeyRelease) {
        if (taste != verworfeneTaste) return false;
        if (!e.isAutoRepeat()) verworfeneTaste = 0;
        return true;
    }
    const bool aktiviert = taste == Qt::Key_Space || taste == Qt::Key_Return ||
                           taste == Qt::Key_Enter || e.isAutoRepeat();
    const ulong zeit = e.timestamp();
    const bool gehalten = e.isAutoRepeat() && uebergabedruck && taste == uebergabetaste;
    if (aktiviert && (gehalten || (zeit != 0 && nachUebergabe(zeit)))) {
        verworfeneTaste = taste;
        return true;
    }
    if (e.isAutoRepeat()) return false;
    letzteTaste = taste;
    if (zeit == 0) return false;
    uebergabedruck.reset();
    letzterDruck = zeit;
    return false;
}

void Formular::schliessen() {
    bildschirme.beenden();
}

// Ignored, so the window stays until the program ends or the screen switches itself.
void Formular::closeEvent(QCloseEvent* e) {
    e->ignore();
    schliessen();
}

void Formular::zentrieren() {
    // Moving a maximised window would give up its maximised state.
    if (windowState() & Qt::WindowMaximized) return;
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    move(fensterplatz(s->availableGeometry(), frameGeometry().size()));
}

void Formular::tabfolgeSetzen() {
    QWidget* vorher = nullptr;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        if (vorher) setTabOrder(vorher, w);
        vorher = w;
    }
}

void Formular::setzeStandardknopf(QPushButton* knopf) {
    standardknopf = knopf;
    knopf->setDefault(true);
}

void Formular::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && standardknopf && standardknopf->isEnabled() && standardknopf->isVisible()) {
        standardknopf->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

Bildschirme::Bildschirme(Module1& m, Zufall& z, Weltvorrat& vorrat,
                         std::span<const Schirmeintrag> schirme)
    : m(m), zufall(z), weltvorrat(vorrat), meldung(standardmeldung()),
      beenden([] { QCoreApplication::exit(0); }), schirme(schirme),
      waechter(std::make_unique<Eingabewaechter>()) {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(waechter.get());
}

// The screens go before the guard, so no screen outlives the filter that watches it.
Bildschirme::~Bildschirme() {
    for (const QPointer<Formular>& f : verworfen) delete f.data();
    formulare.clear();
}

Formular& Bildschirme::holen(Schirm s) {
    std::unique_ptr<Formular>& platz = formulare[s];
    if (platz) return *platz;
    const auto eintrag = std::ranges::find(schirme, s, &Schirmeintrag::id);
    if (eintrag == schirme.end()) qFatal("screen %d is not registered", static_cast<int>(s));
    platz = eintrag->erzeugen(*this);
    return *platz;
}

Formular& Bildschirme::zeigen(Schirm s) {
    Formular& f = holen(s);
    f.anzeigen();
    return f;
}

namespace {

// Ends its loop once the window system has put the window on the desktop; the window paints
// itself in that same exposure, before the loop returns.
class Aufdeckung : public QObject {
  public:
    Aufdeckung(QWindow& fenster, QEventLoop& schleife) : fenster(fenster), schleife(schleife) {
        fenster.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Expose && fenster.isExposed()) schleife.quit();
        return false;
    }

  private:
    QWindow& fenster;
    QEventLoop& schleife;
};

void aufdeckungAbwarten(QWidget& w, std::chrono::milliseconds laengstens) {
    QWindow* fenster = w.windowHandle();
    if (!fenster || fenster->isExposed()) return;
    QEventLoop schleife;
    Aufdeckung aufdeckung(*fenster, schleife);
    QTimer::singleShot(laengstens, &schleife, &QEventLoop::quit);
    // The player's input stays queued, so no handler runs while two screens stand.
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

Formular& Bildschirme::wechseln(QWidget& von, Schirm nach) {
    Formular& f = zeigen(nach);
    if (&f == &von) return f;
    aufdeckungAbwarten(f, laengsteAufdeckung);
    von.hide();
    return f;
}

void Bildschirme::entladen(Schirm s) {
    auto platz = formulare.find(s);
    if (platz == formulare.end()) return;
    Formular* f = platz->second.release();
    formulare.erase(platz);
    verwerfen(f);
}

void Bildschirme::verwerfen(Formular* f) {
    f->hide();
    f->deleteLater();
    std::erase_if(verworfen, [](const QPointer<Formular>& g) { return g.isNull(); });
    verworfen.emplace_back(f);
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

bool Eingabewaechter::eventFilter(QObject* o, QEvent* e) {
    if (o->isWidgetType() && istEingabe(e)) {
        QWidget* fenster = static_cast<QWidget*>(o)->window();
        if (!fenster->isVisible()) return true;
        auto* f = qobject_cast<Formular*>(fenster);
        if (f && f->verwirft(*e)) return true;
    }
    return false;
}

void Formular::warnung(const QString& titel, const QString& text) {
    bildschirme.meldung(this, titel, text);
}

} // namespace tessaron

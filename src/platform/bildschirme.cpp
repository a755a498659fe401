/*
 * Screens and their registry. A Formular is a frameless, black, fixed-size window; its first
 * anzeigen centres it, chains the tab order and runs Form_Load once, and later calls only show it
 * again. Bildschirme makes each screen from its table on first holen, owns it in a map by id, and
 * hands showing, switching and hiding to Abloesung, which keeps a left screen up until the next
 * one stands. Unloaded screens stay listed by weak pointer until their deferred deletion happens,
 * and the constructor installs the input guard as an application-wide event filter.
 */
#include "platform/bildschirme.h"

#include "platform/abloesung.h"
#include "platform/fenster.h"
#include "state/texte.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace tessaron {

Formular::Formular(Bildschirme& b, const QString& caption, int breiteTwips, int hoeheTwips)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), bildschirme(b), m(b.m),
      zufall(b.zufall), uebergabe(new Uebergabe(this, b.eingabewache())) {
    setWindowTitle(caption);
    setFixedSize(twips(breiteTwips), twips(hoeheTwips));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
}

void Formular::anzeigen() {
    // The flag is set before the steps, so an anzeigen reached again from inside Form_Load does
    // not load twice.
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
    // Takes over the trigger's last recorded press, so the double-click window is measured from
    // that press.
    uebergabe->uebergeben(*ausloeser.uebergabe);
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
        // Widgets without tab focus are skipped, so the chain links only tabbable ones, in
        // findChildren order.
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
    // A disabled or hidden default button does not swallow Enter; the key goes on to QWidget.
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
      waechter(std::make_unique<Eingabewaechter>()), abloesung(std::make_unique<Abloesung>()) {
    // Lets the guard drop input to a screen that a switch is leaving.
    waechter->weicht = [this](const QWidget& schirm) { return abloesung->weicht(schirm); };
    // With no application instance yet, no filter is installed and the guard sees no events.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(waechter.get());
}

// The screens go before the guard, so no screen outlives the filter that watches it.
Bildschirme::~Bildschirme() {
    // A QPointer turns null once deleteLater has run, and deleting null does nothing, so only
    // screens still pending are deleted here.
    for (const QPointer<Formular>& f : abgeraeumt) delete f.data();
    formulare.clear();
}

Formular& Bildschirme::holen(Schirm s) {
    std::unique_ptr<Formular>& platz = formulare[s];
    if (platz) return *platz;
    const auto eintrag = std::ranges::find(schirme, s, &Schirmeintrag::id);
    // An id missing from the table ends the program.
    if (eintrag == schirme.end()) qFatal("screen %d is not registered", static_cast<int>(s));
    platz = eintrag->erzeugen(*this);
    return *platz;
}

Formular& Bildschirme::zeigen(Schirm s) {
    Formular& f = holen(s);
    abloesung->bleiben(f);
    f.anzeigen();
    return f;
}

Formular& Bildschirme::wechseln(QWidget& von, Schirm nach) {
    Formular& f = zeigen(nach);
    // Switching to the screen already shown starts no switch.
    if (&f == &von) return f;
    abloesung->beginnen(von, f, laengsteAufdeckung);
    return f;
}

void Bildschirme::verbergen(Schirm s) {
    if (!vorhanden(s)) return;
    Formular& f = holen(s);
    // A screen a switch is leaving stays for the switch to hide.
    if (!abloesung->weicht(f)) f.hide();
}

bool Bildschirme::wechselt() const {
    return abloesung->laeuft();
}

bool Bildschirme::weicht(const QWidget& schirm) const {
    return abloesung->weicht(schirm);
}

void Bildschirme::entladen(Schirm s) {
    auto platz = formulare.find(s);
    if (platz == formulare.end()) return;
    // Released before erase so the map does not delete it; abraeumen now disposes of it.
    Formular* f = platz->second.release();
    formulare.erase(platz);
    abraeumen(f);
}

void Bildschirme::abraeumen(Formular* f) {
    // A screen that a switch leaves stays on the desktop until the next one stands.
    if (!abloesung->entlassen(*f)) {
        f->hide();
        f->deleteLater();
    }
    // Entries already deleted are pruned first, so the list does not grow with every unload.
    std::erase_if(abgeraeumt, [](const QPointer<Formular>& g) { return g.isNull(); });
    abgeraeumt.emplace_back(f);
}

void Formular::warnung(const QString& titel, const QString& text) {
    bildschirme.meldung(this, titel, text);
}

} // namespace tessaron

#pragma once
// The screen registry: a screen is created and its load handler run the first time it is
// shown, synchronously inside that call; afterwards it is hidden and shown, or unloaded so
// that its next showing loads it afresh. Screens reach one another by id through it; which
// class stands behind an id is told once, by the table the registry is given.

#include "platform/eingabewache.h"
#include "platform/meldung.h"
#include "state/dateiorte.h"

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

class QAccessibleEvent;
class QKeyEvent;
class QPushButton;

namespace tessaron {

struct Module1;
class Zufall;
// The strategic map's store, prepared by one screen for another; only named here.
class Weltvorrat;
class Bildschirme;
class Formular;
class Abloesung;

// Every screen by its design name. A screen class names its own id as `id`; a new screen's
// id is appended at the end.
enum class Schirm {
    faa,   // title
    fab,   // number of players
    fac,   // player setup
    fad,   // world map
    fae,   // unit purchase
    haupt, // strategic map
    faf,   // diplomacy
    fag,   // trade
    fah,   // science
    fzz,   // end of turn
};

// One screen in the registry's table: how to make it, and its design name for messages.
struct Schirmeintrag {
    Schirm id;
    const char* name;
    std::unique_ptr<Formular> (*erzeugen)(Bildschirme&);
};

class Formular : public QWidget {
    Q_OBJECT
  public:
    Formular(Bildschirme& b, const QString& caption, int breiteTwips, int hoeheTwips);
    // Shows the screen, loading it first if this is its first showing.
    void anzeigen();
    bool geladen() const { return istGeladen; }
    // The registry the screen belongs to.
    Bildschirme& verzeichnis() const { return bildschirme; }
    // This screen now follows the one whose press made the hand-over (itself, or a window
    // that closed above it): input still waiting is dropped here, and so is a second press
    // within the double-click interval of that one.
    void eingabeVerwerfen(const Formular& ausloeser);

  protected:
    virtual void Form_Load() {}
    // Enter presses this button, as the default button of a dialog would.
    void setzeStandardknopf(QPushButton* knopf);
    void keyPressEvent(QKeyEvent* e) override;
    void warnung(const QString& titel, const QString& text);
    // The screen now serves the next player: input still waiting was made for the one before,
    // so it is dropped unseen, and so is a double click's second press.
    void eingabeVerwerfen() { eingabeVerwerfen(*this); }
    // A close through the window manager (Alt+F4, a close box the design does not have): what
    // the screen does instead of vanishing. Setup screens end the program.
    virtual void schliessen();
    void closeEvent(QCloseEvent* e) override;

    Bildschirme& bildschirme;
    Module1& m;
    Zufall& zufall;

  private:
    void zentrieren();
    // Tab runs through the controls in the design's order, which is the order the screen
    // built them in, whatever was reparented or shown since.
    void tabfolgeSetzen();
    bool istGeladen = false;
    Uebergabe* uebergabe; // the hand-over rule, which the input guard asks
    QPushButton* standardknopf = nullptr;
};

class Bildschirme {
  public:
    // schirme: one entry for every screen that may be shown.
    // The game's state, random numbers and the strategic map's store are the caller's, handed
    // to every screen, so a test gives each game its own.
    Bildschirme(Module1& m, Zufall& z, Weltvorrat& vorrat, std::span<const Schirmeintrag> schirme);
    ~Bildschirme();
    Bildschirme(const Bildschirme&) = delete;
    Bildschirme& operator=(const Bildschirme&) = delete;
    Module1& m;
    Zufall& zufall;
    Weltvorrat& weltvorrat;
    // Where the game reads its pictures and writes its map file; the program sets them at its
    // start, a test where it likes.
    Dateiorte orte = imArbeitsordner();
    Meldungsfunktion meldung;
    // Hears what the screens tell a screen reader (platform/vorlesen.h), before the toolkit,
    // which drops it where no reader listens; tests record it.
    std::function<void(QAccessibleEvent&)> zugangszeuge;
    // Ends the program at once, nothing asked and nothing stored; tests record it instead.
    std::function<void()> beenden;

    // The screen, created (not loaded) on first use.
    Formular& holen(Schirm s);
    Formular& zeigen(Schirm s);
    // The one way from screen to screen: `nach` is shown at once, and `von` hides once `nach`
    // stands painted on the desktop, so the desktop never shows between the two. Until then
    // input to `von` is dropped; the event loop runs on meanwhile.
    Formular& wechseln(QWidget& von, Schirm nach);
    // Hides the screen, if it is there; one that a switch still leaves goes with that switch,
    // so the desktop does not show before the next screen stands.
    void verbergen(Schirm s);
    // Whether a switch still waits for its next screen to stand.
    bool wechselt() const;
    // Whether the screen goes with a switch that waits for its next screen.
    bool weicht(const QWidget& schirm) const;
    // A window manager maps a new window in its own time; a compositor that never shows it
    // (a hidden workspace) must not hold the game longer than this.
    std::chrono::milliseconds laengsteAufdeckung{1000};
    bool vorhanden(Schirm s) const { return formulare.count(s) != 0; }
    // Hides the screen and forgets it; its next showing creates and loads it again. Deleting
    // waits for the event loop, so a screen may unload itself from its own handler.
    void entladen(Schirm s);

    // The same for a screen's own class, where its members are wanted.
    template <class T> T& holen() { return static_cast<T&>(holen(T::id)); }
    template <class T> T& zeigen() { return static_cast<T&>(zeigen(T::id)); }
    template <class T> T& wechseln(QWidget& von) { return static_cast<T&>(wechseln(von, T::id)); }
    template <class T> bool vorhanden() const { return vorhanden(T::id); }
    template <class T> void entladen() { entladen(T::id); }

    // A screen by id, seen through what it offers the other screens: an interface declared
    // in core beside the rule it serves, so no screen includes another's header.
    template <class Schnittstelle> Schnittstelle& als(Schirm s) {
        return dynamic_cast<Schnittstelle&>(holen(s));
    }

    // The one input guard, watching every window of the program.
    Eingabewaechter& eingabewache() { return *waechter; }

  private:
    void abraeumen(Formular* f);
    std::span<const Schirmeintrag> schirme;
    std::map<Schirm, std::unique_ptr<Formular>> formulare;
    std::vector<QPointer<Formular>> abgeraeumt; // unloaded, deletion still pending
    std::unique_ptr<Eingabewaechter> waechter;
    std::unique_ptr<Abloesung> abloesung; // asked by the guard
};

} // namespace tessaron

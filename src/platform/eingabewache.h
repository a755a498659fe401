#pragma once
// The one input guard. Every input event passes it before any handler sees it, and it drops
// what no player meant for what the event would now reach.
//
// Each input has a moment: the window system's time stamp where it carries one, else its
// arrival on the guard's monotonic clock (`uhr`). Two moments are compared by their stamps
// where both carry one; against the guard's clock a stamp is read through the offset learnt
// from input that arrived at once (the least gap seen between stamp and arrival).
//
// A screen is in one of these states:
//   shown      stands painted for its player; its input follows the rules below
//   waiting    just shown or handed over, not yet painted: the program has not waited for
//              input since. Its stand is the moment it next does.
//   leaving    a switch goes from it and it stands until the next screen is painted
//   hidden     nobody sees it
// and the whole guard may be halted while a screen works where the player watches.
//
// What becomes of an input; the first line that applies decides:
//   key held through a switch, until a fresh press   its repeats and its release: dropped
//   guard halted, screen leaving or hidden           dropped (a reader's action: its control
//                                                     hidden)
//   press from the window system's queue made
//     before its screen's stand (or while waiting)   dropped, and its release with it
//   second press within the double-click interval
//     of the press that handed the screen over       dropped, and its release with it
//   Space, Return or a repeat of the handing key,
//     held on from that press                        dropped, and its release with it
//   anything else                                    passes
// A dropped key press tells the focus of its screen again, as a screen reader takes any key
// for the moment to follow the focus without a word.
// A press is a mouse button, a key, a wheel turn, a mnemonic (Alt and a letter) or a screen
// reader's press, value or text. A click that acts later than its press (a mnemonic's or a
// reader's, 100 ms on) is judged again when it acts. A switch or a hand-over lets go of every
// button held down, so no press outlives it.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;
class QWindow;

namespace tessaron {

class Eingabewaechter;

struct Eingabezeit {
    ulong system = 0; // the window system's stamp; 0: none
    qint64 ankunft = 0;
};

// A screen reader's press, value or text change on a control. No input event carries it, so
// the control's reader interface sends this through the guard before it acts.
class Zugangseingabe : public QEvent {
  public:
    Zugangseingabe();
    static QEvent::Type art();
    bool verworfen = false; // set by the guard
};

// Whether a screen reader's action on the control may act, by the rules that hold for a click.
bool zugangseingabeZulassen(QWidget* steuerelement);

// Presses the button now and clicks it 100 ms later, as a mnemonic or a screen reader's press
// does, if the guard still lets a click through on its screen then.
void verzoegertKlicken(QAbstractButton* knopf);

// One screen's state as the guard keeps it. A child of its screen, where the guard finds it.
class Uebergabe : public QObject {
    Q_OBJECT
  public:
    Uebergabe(QObject* schirm, Eingabewaechter& wache);
    // The screen now serves the next player; the press that made the hand-over was the last
    // one on `ausloeser` (itself, or a window that closed above it).
    void uebergeben(const Uebergabe& ausloeser);

  private:
    friend class Eingabewaechter;
    struct Druck {
        Eingabezeit zeit;
        int taste = 0; // 0: a mouse button or a reader
    };
    Eingabewaechter& wache;
    std::optional<Druck> uebergabe; // the press whose click passed the screen on
    std::optional<Druck> letzter;   // the latest press that passed
    bool mausLosVerwerfen = false;  // the release of a dropped mouse press
    int tasteLosVerwerfen = 0;      // the key whose release goes with a dropped press
    qint64 stand = 0;               // when the screen stood painted for its player
    bool wartet = false;            // not yet painted since shown or handed over
};

class Eingabewaechter : public QObject {
    Q_OBJECT
  public:
    Eingabewaechter();
    static bool istEingabe(const QEvent* e);
    // Whether the first event came within the double-click interval before the second.
    static bool kurzDavor(Eingabezeit frueher, Eingabezeit spaeter);
    // The guard's clock, in milliseconds, monotonic; a test sets its own.
    std::function<qint64()> uhr;
    // While held, input to every window is dropped: a screen works where the player sees it.
    void anhalten(bool an);
    // Whether a switch leaves the screen and it still stands until the next one is painted.
    // Asked of the screens' registry, which knows.
    std::function<bool(const QWidget& schirm)> weicht;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    friend class Uebergabe;
    struct Tastenlage {
        bool unten = false;
        bool veraltet = false;          // held through a switch
        std::optional<Eingabezeit> los; // its latest release
    };
    // The screens switched or one passed to the next player: keys held now act on nothing
    // after it until released, buttons held down let go.
    void wechsel();
    bool beurteilen(QObject* o, QEvent* e);
    void fokusNachsagen(QObject& ziel);
    void standAbwarten(Uebergabe& schirm);
    void gestanden();
    bool fensterVerwirft(QWindow& fenster, QEvent& e);
    bool verwirft(QWidget& ziel, QEvent& e);
    bool schirmVerwirft(const QWidget& ziel, const QEvent& e) const;
    bool tasteVeraltet(const QKeyEvent& e, Eingabezeit zeit, bool wiederholt);
    bool tasteWiederholt(const QKeyEvent& e, Eingabezeit zeit) const;
    bool uebergabeVerwirft(Uebergabe& u, const QEvent& e, Eingabezeit zeit, bool wiederholt);
    bool druckVerwirft(Uebergabe& u, Eingabezeit zeit, int taste);
    // Learnt only from input that came through the window system's queue to its window.
    qint64 moment(Eingabezeit zeit, bool lernen);
    bool angehalten = false;
    bool eigenes = false; // an event the guard sends itself
    std::map<int, Tastenlage> tasten;
    int zuletztLosgelassen = 0; // the key whose release is the latest key event, else 0
    std::vector<QPointer<Uebergabe>> wartende;
    QPointer<QWidget> nachzusagen; // the screen whose focus is told again
    // The least gap from stamp to arrival, over the last two half minutes.
    struct Versatz {
        static constexpr qint64 kein = std::numeric_limits<qint64>::max();
        qint64 alt = kein, neu = kein, seit = 0;
    } versatz;
};

} // namespace tessaron

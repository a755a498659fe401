#pragma once
// The one input guard. Every input event passes it before any handler sees it, and it drops
// what no player meant for what the event would now reach: input to a screen nobody sees,
// input while a screen is busy where the player watches, a key still held from a screen
// that has gone, and input that belongs to the player before a hand-over. A screen reader's
// press, value or text passes the same rules, as an event of its own.

#include <QEvent>
#include <QObject>
#include <functional>
#include <map>
#include <optional>

class QKeyEvent;
class QWidget;

namespace tessaron {

class Eingabewaechter;

// When an input event was made: the window system's time stamp where it carries one (a key
// that a screen reader hands back carries none), and its arrival, read on a monotonic clock
// where the guard first sees it. Two events are compared by their stamps where both carry
// one, else by their arrivals.
struct Eingabezeit {
    ulong system = 0; // 0: none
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

// One screen's hand-over rule: input that belongs to the player before its last hand-over is
// dropped. That is input still waiting then, the rest of a double click begun on the
// hand-over's button, and the second stroke or the repeat of the key that made it. A child
// of its screen, where the guard finds it.
class Uebergabe : public QObject {
    Q_OBJECT
  public:
    Uebergabe(QObject* schirm, Eingabewaechter& wache);
    // wiederholt: the keyboard repeats a held key, as the guard tells it.
    bool verwirft(const QEvent& e, Eingabezeit zeit, bool wiederholt);
    // The screen now follows the one whose press made the hand-over (itself, or a window
    // that closed above it).
    void uebergeben(const Uebergabe& ausloeser);

  private:
    bool druckVerwirft(Eingabezeit zeit, int taste);
    bool tasteVerwirft(const QKeyEvent& e, Eingabezeit zeit, bool wiederholt);
    bool nachUebergabe(Eingabezeit zeit) const;
    Eingabewaechter& wache;
    std::optional<Eingabezeit> uebergabedruck; // the press whose click passed to the next player
    int uebergabetaste = 0;                    // its key, 0 for a mouse button or a reader
    std::optional<Eingabezeit> letzterDruck;
    int letzteTaste = 0;
    bool druckVerworfen = false;
    int verworfeneTaste = 0; // whose release goes with a dropped press
};

class Eingabewaechter : public QObject {
    Q_OBJECT
  public:
    Eingabewaechter();
    static bool istEingabe(const QEvent* e);
    // Whether the first event came within the double-click interval before the second.
    static bool kurzDavor(Eingabezeit frueher, Eingabezeit spaeter);
    // Milliseconds on a monotonic clock, read at every input event; a test sets its own.
    std::function<qint64()> uhr;
    // While held, input to every window is dropped: a screen works where the player sees it.
    void anhalten(bool an);
    // The screens have switched, or one has passed to the next player: a key held now acts
    // on nothing after it until it is released.
    void wechsel();
    // Whether a switch leaves the screen and it still stands until the next one is painted:
    // input to it is dropped meanwhile. Asked of the screens' registry, which knows.
    std::function<bool(const QWidget& schirm)> weicht;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    struct Tastenlage {
        bool unten = false;
        bool veraltet = false;          // held through a switch
        std::optional<Eingabezeit> los; // its latest release, marked as a repeat or not
    };
    bool verwirft(QWidget* ziel, QEvent* e);
    bool tasteWiederholt(const QKeyEvent& e, Eingabezeit zeit) const;
    bool tasteVerwirft(const QKeyEvent& e, Eingabezeit zeit, bool wiederholt);
    bool angehalten = false;
    std::map<int, Tastenlage> tasten;
    int zuletztLosgelassen = 0; // the key whose release is the latest key event, else 0
};

} // namespace tessaron

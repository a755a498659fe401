#pragma once
// The hand-over of the desktop from one screen to the next: the screens a switch leaves stay
// until the screen it leads to stands painted at its final size, so the desktop never shows
// between them. No loop of its own waits for that: the window's exposure, or at the latest a
// timer, ends it; until then the input guard asks `weicht` and drops input to the screens that
// go.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <vector>

class QWidget;
class QWindow;

namespace tessaron {

class Abloesung : public QObject {
  public:
    Abloesung();
    // `nach` is shown; `von` hides once `nach` stands on the desktop, or after `laengstens`.
    // A switch begun before the last one ended takes over the screens that one leaves.
    void beginnen(QWidget& von, QWidget& nach, std::chrono::milliseconds laengstens);
    // A screen shown again stays, though a switch left it.
    void bleiben(QWidget& schirm);
    // A screen unloaded while it still waits to hide goes once it has hidden; false where it
    // waits for nothing.
    bool entlassen(QWidget& schirm);
    // Whether the screen waits to hide once the next one stands.
    bool weicht(const QWidget& schirm) const;
    // Whether a screen still waits to hide.
    bool laeuft() const { return !weichende.empty(); }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void abschliessen();
    void zielLoesen();
    QPointer<QWindow> zielfenster;
    bool beantwortet = false; // the window manager has sized the target or set its state
    std::vector<QPointer<QWidget>> weichende;
    std::vector<QPointer<QWidget>> entlassene; // deleted once hidden
    QTimer frist;
};

// Whether the window stands on the desktop as it will stay: exposed and, where it is
// maximised, sized by the window manager: at the size of the monitor's free area, or wherever
// the window manager put it once it has answered (`beantwortet`: it sized the window or set
// its state since it was shown), as behind panels it alone knows, or at a minimum size above
// the area.
bool endgueltigAufgedeckt(const QWindow& fenster, bool beantwortet = false);

} // namespace tessaron

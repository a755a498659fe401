#pragma once
// A keyboard marker over a picture box that draws the map's grid: reached with Tab, the arrows
// move it a cell (ten with Shift), Return or Space act as a click on its cell. While the box
// has the focus a frame shows around the cell, drawn over the picture and never into it, and a
// screen reader hears the cell's text as the focus moving to it.

#include "state/sechseckgitter.h"

#include <QObject>
#include <QRect>
#include <functional>
#include <optional>

class QKeyEvent;
class QPainter;

namespace tessaron {

class Bildflaeche;

// The step an arrow key stands for, one unit left, right, up or down; none for any other key.
// Every keyboard marker of the game reads the arrows through it.
std::optional<QPoint> pfeilschritt(int taste);

class Zellenmarker : public QObject {
  public:
    // text: what a screen reader hears on a cell; klick: a click at a pixel of the box, which
    // returns what it did (empty: nothing worth a word).
    Zellenmarker(Bildflaeche* flaeche, Zellenmass mass, std::function<QString(Zelle)> text,
                 std::function<QString(QPoint)> klick);
    Zelle zelle() const { return markiert; }
    // The marked cell's box, in the picture's pixels.
    QRect zellenort() const;
    // Tells the marked cell's text again, for when what it says has changed; an answer to a
    // press goes before it, and is told even when nothing else changed.
    void beschreiben(const QString& antwort = {});

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    bool taste(const QKeyEvent& e);
    void bewegen(int dx, int dy);
    void malen(QPainter& p) const;
    Bildflaeche* flaeche;
    Zellenmass mass;
    std::function<QString(Zelle)> zellentext;
    std::function<QString(QPoint)> klicken;
    Zelle markiert{kartenbreite / 2, kartenhoehe / 2};
};

// A frame around a box of the picture, black inside white, so it shows on every ground.
void markierungsrahmen(QPainter& p, QRect ort);

} // namespace tessaron

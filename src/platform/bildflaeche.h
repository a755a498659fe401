#pragma once
// A picture box whose drawing persists: it only shows its image, and the mouse reports the
// pixel under the pointer. Optionally a sunken border, and the automatic drag mode that
// drags the box's outline while a button is held (nothing accepts the drop). The image may
// be finer than the box (its device pixel ratio above 1); the box keeps the design's size
// and the mouse reports design pixels. zeigt names
// what it shows, for screen readers.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QPainter;

namespace tessaron {

class Ziehumriss;
class Bildflaeche;

// The place a keyboard marker stands on: a small object of the box, made anew for every place
// and every new text. A screen reader speaks what takes the focus, and this toolkit version
// sends a changed name or description without its text, so the reader meets each place as a
// new focus (platform/stellenzugang.h says how).
class Flaechenstelle : public QObject {
    Q_OBJECT
  public:
    Flaechenstelle(Bildflaeche* flaeche, QRect ort, QString text);
    const QRect ort; // in the box's pixels
    const QString text;
};

class Bildflaeche : public QWidget {
    Q_OBJECT
  public:
    Bildflaeche(QWidget* eltern, QImage bild, const QString& zeigt = {});
    QImage& bild() { return leinwand; }
    // A new image of the same size keeps the box's size; another size resizes it.
    void setBild(QImage neu);
    // A sunken border of this many pixels around the image; positions stay image pixels.
    void setRand(int breite);
    int rand() const { return randbreite; }
    bool automatischesZiehen = false;
    bool zieht() const { return ziehstart.has_value(); }
    // The outline being dragged, in the window's coordinates; empty when not dragging.
    QRect umriss() const;

    std::function<void(Qt::MouseButton, QPoint)> mausGedrueckt;
    // Pointer moves over the image (with mouse tracking on), not while dragging.
    std::function<void(Qt::MouseButtons, QPoint)> mausBewegt;

    // The design pixel under a pointer position: its whole part, never rounded, so a point
    // on a fine screen lands in the same pixel as on a plain one.
    static QPoint pixelUnter(QPointF ort);

    // On a screen finer than the image, paints the image pixels `bereich` (p drawing in image
    // pixels) instead of enlarging them; the image still answers every read.
    std::function<void(QPainter& p, const QRect& bereich)> feinMalen;
    // Paints over the shown image (p drawing in image pixels), such as a marker; the image
    // itself stays untouched.
    std::function<void(QPainter& p)> darueberMalen;

    // The place a keyboard marker stands on (image pixels) and what it shows there, for screen
    // readers: while the box has the focus, a new place or text is told as the focus moving
    // to it. erneut: told again though place and text stay, as the answer to a press.
    void stelleSetzen(QRect ort, const QString& text, bool erneut = false);
    Flaechenstelle* stelle() const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    void ziehenBeenden();
    QPoint imBild(QPointF p) const { return pixelUnter(p) - QPoint(randbreite, randbreite); }
    // The image's size in design pixels.
    QSize groesse() const { return leinwand.deviceIndependentSize().toSize(); }
    QImage leinwand;
    int randbreite = 0;
    std::optional<QPoint> ziehstart; // global position of the press that began a drag
    QPointer<Ziehumriss> ziehbild;
    QPointer<Flaechenstelle> aktuelleStelle;
};

} // namespace tessaron

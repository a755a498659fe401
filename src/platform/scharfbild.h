#pragma once
// Design pictures at the resolution of the screen. Beside each picture "name.ext" the
// build may embed "name@2x.ext", painted at twice the size (and so on for other whole
// factors). A widget asks for the variant that suits its device pixel ratio; the pixmap
// carries that factor as its own ratio, so its logical size - and every geometry and click
// position built on it - stays the design's.

#include "state/bildvariante.h"
#include "state/dateiorte.h"

#include <QPixmap>
#include <QString>

namespace tessaron {

// The picture `bildFinden` found, read once, carrying its factor as its ratio.
QPixmap scharfbild(const Bildfund& fund);
// The finest fitting variant of one file or resource: the smallest factor >= dpr that exists,
// else the largest one below it, else the 1x picture.
QPixmap scharfbild(const QString& pfad, qreal dpr);

// A picture held by a widget that reloads it only when the widget's ratio changes (the
// window moved to another screen).
class Scharfbild {
  public:
    explicit Scharfbild(QString pfad) : pfad(std::move(pfad)) {}
    const QPixmap& fuer(qreal dpr);
    const QString& quelle() const { return pfad; }

  private:
    QString pfad;
    QPixmap bild;
    qreal geladenFuer = 0;
};

} // namespace tessaron

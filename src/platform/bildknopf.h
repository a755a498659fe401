#pragma once
// Picture buttons and picture labels whose picture follows the screen's pixel density
// (see scharfbild.h). A picture button paints its face itself: pressed, the face sinks by
// a pixel into a shadow, for the mouse as for a key that presses it.

#include "platform/scharfbild.h"

#include <QLabel>
#include <QPushButton>

namespace tessaron {

class Bildknopf : public QPushButton {
    Q_OBJECT
  public:
    Bildknopf(QWidget* eltern, const QString& bild);
    const QPixmap& gesicht() { return bild.fuer(devicePixelRatioF()); }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Scharfbild bild;
};

// Decodes its picture only when it is first painted (or asked to load), so a window with a
// large picture appears without waiting for the decoder.
class Bildlabel : public QLabel {
    Q_OBJECT
  public:
    Bildlabel(QWidget* eltern, const QString& bild);
    void laden() { setPixmap(bild.fuer(devicePixelRatioF())); }

  protected:
    bool event(QEvent* e) override;

  private:
    Scharfbild bild;
};

} // namespace tessaron

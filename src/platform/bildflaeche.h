#pragma once
// A picture box whose drawing persists: it only shows its image, and clicks report the
// pixel under the pointer.

#include <QImage>
#include <QWidget>
#include <functional>

namespace tessaron {

class Bildflaeche : public QWidget {
    Q_OBJECT
  public:
    Bildflaeche(QWidget* eltern, QImage bild);
    QImage& bild() { return leinwand; }
    std::function<void(Qt::MouseButton, QPoint)> mausGedrueckt;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    QImage leinwand;
};

} // namespace tessaron

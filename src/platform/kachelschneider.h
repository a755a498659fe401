#pragma once
// The tile cutter: one picture divided into a grid of equal cells, handing out the picture
// of cell n (numbered row by row from the top left, counted from 0). Invisible.

#include <QImage>
#include <QObject>

namespace tessaron {

class Kachelschneider : public QObject {
    Q_OBJECT
  public:
    Kachelschneider(QObject* eltern, QImage bild, int Rows, int Cols);
    const QImage& Picture() const { return bild; }
    int Rows() const { return zeilen; }
    int Cols() const { return spalten; }
    // Where cell n lies on the picture; empty for a number outside the grid.
    QRect zelle(int n) const;
    // A copy of cell n; a null image for a number outside the grid.
    QImage GraphicCell(int n) const;

  private:
    QImage bild;
    int zeilen, spalten;
};

} // namespace tessaron

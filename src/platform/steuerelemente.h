#pragma once
// Builds the design's controls: named, placed in twips, with the design's fonts and colours.
// One set of helpers for every screen.

#include "platform/schriften.h"

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace tessaron {

class AufDownWahl;

// A rectangle given in twips: left, top, width, height.
struct Twips {
    int x, y, b, h;
    QRect pixel() const;
};

struct Aussehen {
    Schrift schrift;
    QColor farbe = Qt::black;      // text colour
    QColor hintergrund = QColor(); // invalid: transparent
    Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignTop;
    bool rahmen = false; // single border
};

QLabel* label(QWidget* eltern, const QString& name, Twips ort, const QString& text,
              const Aussehen& a);
QPushButton* knopf(QWidget* eltern, const QString& name, Twips ort, const QString& text,
                   const Aussehen& a);
// A button whose face is a picture.
QPushButton* bildknopf(QWidget* eltern, const QString& name, Twips ort, const QString& bild);
// A list box; rows are plain texts, one selected at a time.
QListWidget* liste(QWidget* eltern, const QString& name, Twips ort, const Aussehen& a);
// A borderless filled rectangle, as the design's shapes.
QWidget* rechteck(QWidget* eltern, const QString& name, Twips ort, const QColor& fuellung);
AufDownWahl* aufdown(QWidget* eltern, const QString& name, Twips ort, int oben, int unten,
                     int wert);
// Back and text colour of a control, as the design's BackColor / ForeColor.
void farben(QWidget* w, const QColor& hintergrund, const QColor& schrift);
// Design names of control arrays: "Label1(3)".
inline QString feldname(const QString& name, int index) {
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

} // namespace tessaron

#pragma once
// Builds the design's controls: named, placed in twips, with the design's fonts and colours.
// One set of helpers for every screen.

#include "platform/schriften.h"

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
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

// A label showing its text as given, never as markup. A one-line box sets its text smaller
// where it would not fit, each time the text changes.
QLabel* label(QWidget* eltern, const QString& name, Twips ort, const QString& text,
              const Aussehen& a);
// The pixel size of the label's design font, before any shrinking.
int entwurfspixel(const QLabel* l);
QPushButton* knopf(QWidget* eltern, const QString& name, Twips ort, const QString& text,
                   const Aussehen& a);
// A button whose face is a picture; zeigt names what the picture shows, for screen readers.
QPushButton* bildknopf(QWidget* eltern, const QString& name, Twips ort, const QString& bild,
                       const QString& zeigt);
// A text box, read out under the caption of the label that stands before it.
QLineEdit* textfeld(QWidget* eltern, const QString& name, Twips ort, const QString& text,
                    const Aussehen& a, QLabel* beschriftung);
// A list box; rows are plain texts, one selected at a time, none once a row is removed. From
// the keyboard, moving the selection clicks the row and Enter double-clicks it, as the old
// list boxes did.
QListWidget* liste(QWidget* eltern, const QString& name, Twips ort, const Aussehen& a,
                   const QString& beschriftung);
// Sets a list's font smaller where its widest row would not show whole beside the vertical
// scroll bar.
void zeilenEinpassen(QListWidget* l);
// An up/down selector, read out as beschriftung.
AufDownWahl* aufdown(QWidget* eltern, const QString& name, Twips ort, int oben, int unten, int wert,
                     const QString& beschriftung);
// For a screen reader: the selector is labelled by its caption and says the text of the label
// that shows its value.
void wahlBeschriften(AufDownWahl* w, QLabel* beschriftung, QLabel* anzeige);
// Back and text colour of a control, as the design's BackColor / ForeColor.
void farben(QWidget* w, const QColor& hintergrund, const QColor& schrift);
// Design names of control arrays: "Label1(3)".
inline QString feldname(const QString& name, int index) {
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

} // namespace tessaron

#pragma once
// A progress bar drawn as the design's filled rectangle: as wide as the share done, in one
// colour, no border. A screen reader meets it as a progress bar whose value is the whole
// percentage.

#include "platform/steuerelemente.h"

#include <QColor>
#include <QProgressBar>

namespace tessaron {

class Fortschrittsbalken : public QProgressBar {
    Q_OBJECT
  public:
    // ort: where it stands and how wide it starts; voll: the width of 100 percent in twips.
    Fortschrittsbalken(QWidget* eltern, const QString& name, Twips ort, int voll,
                       const QColor& fuellung);
    // The bar's width in twips for a share in percent: the whole part of its share of `voll`.
    static int breiteFuer(float prozent, int voll);
    // Shows the share: the width as wide as it comes to, the value as its whole percent.
    void setzen(float prozent);
    int breite() const { return twipsBreite; } // in twips

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    int voll;
    QColor fuellung;
    int twipsBreite = 0;
};

} // namespace tessaron

#include "platform/fortschrittsbalken.h"

#include "state/texte.h"

#include <QPainter>
#include <algorithm>

namespace tessaron {

Fortschrittsbalken::Fortschrittsbalken(QWidget* eltern, const QString& name, Twips ort, int v,
                                       const QColor& f)
    : QProgressBar(eltern), voll(v), fuellung(f), twipsBreite(ort.b) {
    setObjectName(name);
    setGeometry(ort.pixel());
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// The design's full width stands for 100 percent: with 2535 twips that is percent x 25.35,
// computed as such so the width lands on the same twip.
int Fortschrittsbalken::breiteFuer(float prozent, int voll) {
    return static_cast<int>(intfloor(static_cast<double>(prozent) * (voll / 100.0)));
}

void Fortschrittsbalken::setzen(float prozent) {
    twipsBreite = breiteFuer(prozent, voll);
    setFixedWidth(twips(twipsBreite));
    setValue(std::clamp(static_cast<int>(intfloor(prozent)), 0, 100));
    update();
}

void Fortschrittsbalken::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), fuellung);
}

} // namespace tessaron

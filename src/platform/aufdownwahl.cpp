#include "platform/aufdownwahl.h"

#include <QToolButton>
#include <algorithm>

namespace tessaron {

AufDownWahl::AufDownWahl(QWidget* eltern, int oben_, int unten_, int wert_)
    : QWidget(eltern), oben(oben_), unten(unten_), wert(wert_), pfeilHoch(new QToolButton(this)),
      pfeilRunter(new QToolButton(this)) {
    pfeilHoch->setArrowType(Qt::UpArrow);
    pfeilRunter->setArrowType(Qt::DownArrow);
    pfeilHoch->setObjectName("hoch");
    pfeilRunter->setObjectName("runter");
    for (QToolButton* b : {pfeilHoch, pfeilRunter}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(pfeilHoch, &QToolButton::clicked, this, [this] { schritt(oben > unten ? 1 : -1); });
    connect(pfeilRunter, &QToolButton::clicked, this, [this] { schritt(oben > unten ? -1 : 1); });
}

void AufDownWahl::setValue(int neu) {
    neu = std::clamp(neu, std::min(oben, unten), std::max(oben, unten));
    if (neu == wert) return;
    wert = neu;
    emit Change();
}

void AufDownWahl::schritt(int richtung) {
    setValue(wert + richtung);
}

void AufDownWahl::resizeEvent(QResizeEvent*) {
    const int h = height() / 2;
    pfeilHoch->setGeometry(0, 0, width(), h);
    pfeilRunter->setGeometry(0, h, width(), height() - h);
}

} // namespace tessaron

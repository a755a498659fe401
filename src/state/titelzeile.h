#pragma once
// The ruler title line of every turn screen: colours and caption for player p.

#include "state/module1.h"

#include <QColor>
#include <QString>

namespace tessaron {

struct Titelzeile {
    QColor hintergrund;
    QColor schrift;
    QString text;
};

Titelzeile titelzeilendaten(const Module1& m, int p);

} // namespace tessaron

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
    // The text as painted, drawn left to right: where a name runs right to left, each name
    // stands isolated in the direction of its own first letter, so it neither turns the line
    // around nor draws the words beside it into its run. The isolates are invisible; the label
    // keeps `text`, which a screen reader reads.
    QString gezeigt;
};

Titelzeile titelzeilendaten(const Module1& m, int p);

} // namespace tessaron

#pragma once
// The rules behind the diplomacy screen: which tab a click on the strip chooses, which option
// a click on the panel names, and the text about the relation to a clicked state.

#include "state/module1.h"

#include <QString>
#include <optional>

namespace tessaron {

// What choosing a tab sets: the map mode, the pictures of panel and strip (an empty panel
// path clears the panel), and whether the information text shows.
struct Reiter {
    Byte kartenmodus;
    QString panelbild;
    QString streifenbild;
    bool information;
};

Reiter reiterUnterPunkt(int x);

// Name of the option under (x, y) on the panel of map mode modus; none outside every button
// and on the information panel.
std::optional<QString> optionUnterPunkt(int modus, int x, int y);

// The information text about the relation of own state s to state c.
QString beziehungstext(const Module1& m, int s, int c);

} // namespace tessaron

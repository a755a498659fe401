#pragma once
// The rules behind the diplomacy screen: which tab a click on the strip chooses, which option
// a click on the panel names, and the text about the relation to a clicked state.

#include "state/module1.h"
#include "state/sechseckgitter.h"

#include <QRect>
#include <QString>
#include <optional>
#include <span>
#include <vector>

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

// The three tabs in the strip's order, left to right, for the keyboard and screen readers.
inline constexpr int reiterzahl = 3;
QString reitername(int nummer);
// Tab nummer's band of the strip, and its middle: where a click chooses it.
QRect reiterband(int nummer);
int reitermitte(int nummer);
// The tab that shows map mode modus.
int reiterZumModus(int modus);

// One option of a panel, its rectangle in the panel's pixels (bounds exclusive as the click
// reads them, so a point strictly inside counts).
struct Option {
    QRect ort;
    QString name;
};
// The options of the panel of map mode modus, in reading order; none on the information panel.
std::vector<Option> optionen(int modus);
// Where an arrow key leads from option `von`: the nearest option whose middle lies that way
// (dx, dy one of -1, 0, 1), along the line first; `von` itself when none lies that way.
int nachbaroption(std::span<const Option> felder, int von, int dx, int dy);

// What a cell of the political map says to a screen reader: the state's name (its number where
// it has none), and on the information tab the text a click there shows.
QString politzellentext(const Module1& m, Zelle z, bool information);

} // namespace tessaron

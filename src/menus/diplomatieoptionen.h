#pragma once
// Where the option buttons of the diplomacy screen's panels lie, and what they are called.
// The click test and the painted panels read the same table, so a button is always drawn
// inside the rectangle that answers for it. All bounds are exclusive.

#include <QtGlobal>

namespace tessaron {

struct Optionsfeld {
    int links, oben, rechts, unten; // a point counts when links < x < rechts, oben < y < unten
    const char* name;               // UTF-8, German; translated in "tessaron::Diplomatie"
};

// Trade agreements (Kartenmodus::handel): six columns, two rows.
inline constexpr Optionsfeld handelsoptionen[] = {
    {110, 10, 184, 48, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Boykott")},
    {184, 10, 265, 48, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Kolonieboykott")},
    {265, 10, 350, 48, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "10% Subvention")},
    {350, 10, 432, 48, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "25% Subvention")},
    {432, 10, 516, 48, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "50% Subvention")},
    {516, 10, 598, 48, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "100% Subvention")},
    {110, 61, 184, 99, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "100$")},
    {184, 61, 265, 99, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "250$")},
    {265, 61, 350, 99, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "500$")},
    {350, 61, 432, 99, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "1000$")},
    {432, 61, 516, 99, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "2000$")},
    {516, 61, 598, 99, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "5000$")},
};

// Political agreements (Kartenmodus::politisch): four columns, two rows.
inline constexpr Optionsfeld vertragsoptionen[] = {
    {120, 10, 243, 55, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Kriegserklärung")},
    {243, 10, 366, 55, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Waffenstillstand")},
    {366, 10, 489, 55, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Friedensangebot")},
    {489, 10, 612, 55, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Pakt")},
    {120, 55, 243, 98, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Allianz")},
    {243, 55, 366, 98, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Beitritt")},
    {366, 55, 489, 98, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Botschaft")},
    {489, 55, 612, 98, QT_TRANSLATE_NOOP("tessaron::Diplomatie", "Wegerecht")},
};

// The tab strip is cut into three bands by these borders: x < 209 political agreements,
// 209 <= x < 417 trade agreements, from 417 on information.
inline constexpr int reitergrenze1 = 209;
inline constexpr int reitergrenze2 = 417;
inline constexpr int reiterbreite = 624;
inline constexpr int reiterhoehe = 25;

} // namespace tessaron

#pragma once
// Accepting a player on the setup screen: the checks in their order (each stores
// its value before it checks, so earlier values stay after a refusal), then the money,
// the starting relations and the country's new name.

#include "state/module1.h"

#include <QString>
#include <optional>

namespace tessaron {

class Zufall;

struct Spielereingaben {
    QString landname;
    QString regentenname;
    int farbe = 1;          // colour selector
    int regierung = 1;      // government selector
    QString regierungstext; // caption of the government label
};

struct Ablehnung {
    QString titel;
    QString text;
    bool operator==(const Ablehnung&) const = default;
};

// Blanks, fillers and invisible format characters only: a name that shows nothing, which the
// checks take for an empty one.
bool nichtsSichtbar(const QString& name);
// Whether a player before p already wears p's colour.
bool farbeVergeben(const Module1& m, int p);
std::optional<Ablehnung> spielerpruefen(Module1& m, int p, const Spielereingaben& e);
// Money, relations of the chosen country's row and the country's name; p must have passed.
void spieleraufnehmen(Module1& m, Zufall& z, int p);
// Row c of the relation tables, drawn with coins; c itself included.
void anfangsbeziehungen(Module1& m, Zufall& z, int c);

} // namespace tessaron

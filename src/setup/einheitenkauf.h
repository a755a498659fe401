#pragma once
// Prices of the unit purchase: the total of all counters of every category.

#include "state/module1.h"

#include <array>
#include <vector>

namespace tessaron {

// counters[k - 1][i - 1]: count of unit type i of category k.
using Einheitenzaehler = std::array<std::vector<int>, kategorienzahl>;

Einheitenzaehler leereZaehler(const Module1& m);
// Sum of price x count over every type, visible or not.
long long gesamtkosten(const Module1& m, const Einheitenzaehler& z);
// The most units of type j + 1 of category k, up to the count z holds for it, that `kasse`
// pays for beside every other count of z; never below 0. Counting down from the count one
// unit at a time until the total fits ends at the same number.
int bezahlbareAnzahl(const Module1& m, const Einheitenzaehler& z, int k, int j, long long kasse);

} // namespace tessaron

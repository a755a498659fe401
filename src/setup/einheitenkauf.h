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

} // namespace tessaron

#include "setup/einheitenkauf.h"

namespace tessaron {

Einheitenzaehler leereZaehler(const Module1& m) {
    Einheitenzaehler z;
    for (int k = 1; k <= kategorienzahl; ++k)
        z[static_cast<std::size_t>(k - 1)].assign(static_cast<std::size_t>(m.kategorie(k).anzahl()),
                                                  0);
    return z;
}

long long gesamtkosten(const Module1& m, const Einheitenzaehler& z) {
    long long summe = 0;
    for (int k = 1; k <= kategorienzahl; ++k) {
        const Einheitenkategorie& kat = m.kategorie(k);
        const auto& zeile = z[static_cast<std::size_t>(k - 1)];
        for (int i = 1; i <= kat.anzahl(); ++i)
            summe += static_cast<long long>(kat.kosten(i)) * zeile[static_cast<std::size_t>(i - 1)];
    }
    return summe;
}

} // namespace tessaron

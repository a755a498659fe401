/*
 * Prices the unit purchase from per-category rows of counts: an empty set sized from the rule
 * tables, the total of price times count, and how many of one type the money left after every
 * other count still pays for.
 */
#include "setup/einheitenkauf.h"

#include <algorithm>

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

int bezahlbareAnzahl(const Module1& m, const Einheitenzaehler& z, int k, int j, long long kasse) {
    Einheitenzaehler ohne = z;
    int& anzahl = ohne[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(j)];
    const int gewuenscht = anzahl;
    // Zeroing its own count leaves only the others' total, e.g. kasse 100, others 40, price 25,
    // wanted 4: min(4, 60 / 25) = 2.
    anzahl = 0;
    const long long rest = kasse - gesamtkosten(m, ohne);
    const long long preis = m.kategorie(k).kosten(j + 1);
    if (rest < 0) return 0;
    // A free type keeps the wanted count and needs no division.
    if (preis <= 0) return gewuenscht;
    return static_cast<int>(std::min<long long>(gewuenscht, rest / preis));
}

} // namespace tessaron

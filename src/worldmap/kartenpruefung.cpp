/*
 * Checks a generated map against the rules the generator is meant to keep and collects every
 * breach in a Verstoesse. kartePruefen walks all cells once, sends water cells to pruefeWasser and
 * land cells to pruefeLand while counting cells per country, then checks row and column 0 of the
 * forest grid, floods the water from the edge ring to find enclosed water, and compares sizes and
 * statistics with its own counts. Expected zones, cold classes and relief zones come from the
 * generator's own row and class functions, so the checks follow the same tables.
 */
#include "worldmap/kartenpruefung.h"

#include "state/sechseckgitter.h"
#include "worldmap/kartengenerator.h"

#include <QLocale>
#include <array>
#include <vector>

namespace tessaron {

// Every breach is counted, but only the first 20 are kept as text, each prefixed with wo.
void Verstoesse::melden(const std::string& was) {
    ++anzahl;
    if (beispiele.size() < 20) beispiele.push_back(wo + was);
}

namespace {

std::string zelle(int x, int y) {
    return " bei " + std::to_string(x) + "," + std::to_string(y);
}

bool amRand(int x, int y) {
    return x == 1 || x == kartenbreite || y == 1 || y == kartenhoehe;
}

// Water the edge ring cannot reach over water cells.
int eingeschlossenesWasser(const Module1& m) {
    // Depth-first flood from every edge water cell; the order of the stack does not change which
    // cells are reached.
    Kartengitter<char> meer;
    std::vector<Zelle> offen;
    for (int x = 1; x <= kartenbreite; ++x)
        for (int y = 1; y <= kartenhoehe; ++y)
            if (amRand(x, y) && m.karte(x, y) == 0) {
                meer(x, y) = 1;
                offen.push_back({x, y});
            }
    while (!offen.empty()) {
        const Zelle z = offen.back();
        offen.pop_back();
        for (Gitterrichtung d : gitterrichtungen) {
            const Zelle n = nachbar(z, d);
            // Ring cells have neighbours outside the map, which are skipped here.
            if (!imGitter(n)) continue;
            if (m.karte(n.x, n.y) != 0 || meer(n.x, n.y)) continue;
            meer(n.x, n.y) = 1;
            offen.push_back(n);
        }
    }
    // Water not reached by the flood is enclosed; the generator must leave none.
    int n = 0;
    for (int x = 1; x <= kartenbreite; ++x)
        for (int y = 1; y <= kartenhoehe; ++y) n += m.karte(x, y) == 0 && !meer(x, y);
    return n;
}

void pruefeLand(const Module1& m, int x, int y, Verstoesse& v) {
    const int art = m.reliefart(x, y);
    const int h = m.hoehe(x, y);
    // Indexed by relief kind, these give the allowed height range of hoehenBauen; a kind above 4
    // is reported instead, as it has no entry.
    constexpr std::array<int, 5> hoehevon{0, 7, 3, 4, 2};
    constexpr std::array<int, 5> hoehebis{2, 11, 11, 7, 6};
    if (art > 4)
        v.melden("Reliefart " + std::to_string(art) + zelle(x, y));
    else if (h < hoehevon[art] || h > hoehebis[art])
        v.melden("Hoehe " + std::to_string(h) + " zu Relief " + std::to_string(art) + zelle(x, y));
    if (m.klimazone(x, y) != klimazoneDerZeile(y)) v.melden("Klimazone" + zelle(x, y));
    // Compared with the stored zone, so a wrong zone is reported once as Klimazone and not again
    // as cold.
    if (m.kaelte(x, y) != kaelteklasse(m.klimazone(x, y), h)) v.melden("Kaelte" + zelle(x, y));
    if (m.feuchte(x, y) < 0) v.melden("Feuchte unter 0" + zelle(x, y));
    const int klasse = m.gelaende(x, y);
    if (klasse < 1 || klasse > 9) v.melden("Gelaende " + std::to_string(klasse) + zelle(x, y));
    if (m.reliefzone(x, y) != reliefzoneDerZeile(y)) v.melden("Reliefzone" + zelle(x, y));
    const int wald = m.bewaldet(x, y);
    if (wald != wahr && wald != falsch) v.melden("Waldflagge" + zelle(x, y));
    if (wald == wahr && m.kaelte(x, y) == 3) v.melden("Wald in der Kaelte" + zelle(x, y));
    for (int n = 1; n <= 14; ++n) {
        const int wert = m.zellwert(n)(x, y);
        // Classes 1 and 2 have no row in the value table, so all their values must be 0.
        if (wert < 0 || wert > 100 || (klasse <= 2 && wert != 0))
            v.melden("Zellwert " + std::to_string(n) + zelle(x, y));
    }
}

void pruefeWasser(const Module1& m, int x, int y, Verstoesse& v) {
    if (m.reliefart(x, y) != 0) v.melden("Relief auf Wasser" + zelle(x, y));
    // Water cells must carry humidity 100.
    if (m.feuchte(x, y) != 100) v.melden("Feuchte auf Wasser" + zelle(x, y));
    if (m.bewaldet(x, y) != falsch) v.melden("Wald auf Wasser" + zelle(x, y));
    for (int n = 1; n <= 14; ++n)
        if (m.zellwert(n)(x, y) != 0) v.melden("Zellwert auf Wasser" + zelle(x, y));
}

void pruefeStatistik(const Module1& m, const Kartenstatistik& s,
                     const std::array<int, laenderzahl + 1>& zellen, int land, Verstoesse& v) {
    int summe = 0;
    // Only a strictly larger size replaces groesstes, so a tie keeps the lowest number, as
    // kartenstatistik does.
    int groesstes = 1;
    for (int k = 1; k <= laenderzahl; ++k) {
        if (zellen[k] == 0) v.melden("Land " + std::to_string(k) + " ohne Zelle");
        if (m.landgroesse(k) != zellen[k]) v.melden("Groesse von Land " + std::to_string(k));
        summe += m.landgroesse(k);
        if (m.landgroesse(k) > m.landgroesse(groesstes)) groesstes = k;
    }
    if (summe != land) v.melden("Groessen ergeben nicht die Landfelder");
    if (s.landfelder != land || s.wasserfelder != kartenbreite * kartenhoehe - land)
        v.melden("Land- und Wasserfelder der Statistik");
    if (s.groesstesLand != groesstes || s.groesse != m.landgroesse(groesstes))
        v.melden("groesstes Land der Statistik");
    // The text is built with the C locale so the expected numbers do not depend on the machine's
    // decimal separator.
    const QString text = statistiktext(s, QLocale::c());
    const QStringList zeilen = text.split(QStringLiteral("\r\n"));
    if (zeilen.size() != 6 || zeilen[0] != QStringLiteral("Landfelder: %1").arg(land) ||
        zeilen[2] != QStringLiteral("Wasserfelder: %1").arg(s.wasserfelder))
        v.melden("Statistiktext: " + text.toStdString());
}

} // namespace

void kartePruefen(const Module1& m, const Kartenstatistik& s, Verstoesse& v) {
    std::array<int, laenderzahl + 1> zellen{};
    int land = 0;
    for (int x = 1; x <= kartenbreite; ++x) {
        for (int y = 1; y <= kartenhoehe; ++y) {
            const int k = m.karte(x, y);
            if (k < 0 || k > laenderzahl) {
                v.melden("Landnummer " + std::to_string(k) + zelle(x, y));
                continue;
            }
            if (k == 0) {
                pruefeWasser(m, x, y, v);
                continue;
            }
            ++zellen[k];
            ++land;
            // Land must stay in columns 2 to 103 and rows 2 to 64, away from the edge ring.
            if (x < 2 || x > 103 || y < 2 || y > 64) v.melden("Land am Rand" + zelle(x, y));
            pruefeLand(m, x, y, v);
        }
    }
    // Row 0 and column 0 of the forest grid lie outside the map and must stay false.
    for (int x = 0; x <= kartenbreite; ++x)
        for (int y = 0; y <= kartenhoehe; ++y)
            if ((x == 0 || y == 0) && m.bewaldet(x, y) != falsch) v.melden("Wald" + zelle(x, y));
    if (const int n = eingeschlossenesWasser(m); n > 0)
        v.melden(std::to_string(n) + " eingeschlossene Wasserzellen");
    pruefeStatistik(m, s, zellen, land, v);
}

} // namespace tessaron

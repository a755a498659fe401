// Many maps: generates maps from fixed seeds 1..n (n = 10000 unless given) and checks every
// rule a finished world must keep. Prints the violations and the time per map; fails on any.
#include "worldmap/kartengenerator.h"
#include "worldmap/kartenpruefung.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace tessaron;

int main(int argc, char** argv) {
    const long anzahl = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    if (anzahl < 1) {
        std::fprintf(stderr, "Aufruf: %s [Anzahl der Karten]\n", argv[0]);
        return 2;
    }
    // One state for all maps, as in a game where "Neue Karte!" replaces the first map.
    auto m = std::make_unique<Module1>();
    QImage bild = neuesKartenbild();
    Zufall zufall;
    Verstoesse v;
    std::chrono::steady_clock::duration erzeugung{};
    for (long saat = 1; saat <= anzahl; ++saat) {
        zufall.festeSaat(static_cast<std::uint64_t>(saat));
        Kartengenerator generator(*m, zufall, bild);
        const auto beginn = std::chrono::steady_clock::now();
        const Kartenstatistik s = generator.erzeugen();
        erzeugung += std::chrono::steady_clock::now() - beginn;
        v.wo = "Saat " + std::to_string(saat) + ": ";
        kartePruefen(*m, s, v);
    }
    for (const std::string& b : v.beispiele) std::printf("%s\n", b.c_str());
    const double ms = std::chrono::duration<double, std::milli>(erzeugung).count();
    std::printf("%ld Karten, %d Verstoesse, %.3f ms je Karte\n", anzahl, v.anzahl, ms / anzahl);
    return v.anzahl == 0 ? 0 : 1;
}

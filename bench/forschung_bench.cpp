// The research step, alone and over a whole game's research for one player.

#include "state/module1.h"
#include "turn/forschung.h"
#include "turn/zugende.h"

#include <benchmark/benchmark.h>

using namespace tessaron;

namespace {

void BM_forschungsschritt(benchmark::State& state) {
    Module1 m;
    tabellenaufbau(m);
    m.spieleranzahl = 4;
    for (int p = 1; p <= 4; ++p) m.akterfindung(p) = 38; // Kernfusion: never completes here
    for (auto _ : state) {
        for (int p = 1; p <= 4; ++p) m.erfindungspunkte(38, Punktespalte::offen, p) = 55500;
        benchmark::DoNotOptimize(forschungsschritt(m));
    }
}
BENCHMARK(BM_forschungsschritt);

// Always the lowest-numbered researchable technology, until all 56 are invented.
void BM_alleErfindungen(benchmark::State& state) {
    for (auto _ : state) {
        Module1 m;
        tabellenaufbau(m);
        m.spieleranzahl = 1;
        int zuege = 0;
        for (;;) {
            if (m.akterfindung(1) == 0) {
                int t = 4;
                while (t <= erfindungszahl && m.erfindungsstatus(t, 1) != 1) ++t;
                if (t > erfindungszahl) break;
                m.akterfindung(1) = static_cast<Integer>(t);
                m.listenplatz = 0;
            }
            benchmark::DoNotOptimize(forschungsschritt(m));
            zugende(m);
            ++zuege;
        }
        state.counters["Zuege"] = zuege;
    }
}
BENCHMARK(BM_alleErfindungen)->Unit(benchmark::kMillisecond);

} // namespace

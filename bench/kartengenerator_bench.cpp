// One whole map generation: countries, relief, climate and statistics, core only.
#include "worldmap/kartengenerator.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace tessaron;

// Shared body of both benchmarks: one Module1 and one picture serve every iteration, while the
// seed steps 1, 2, 3, … so each timed run generates a different world, yet every rerun meets the
// same sequence of worlds.
static void generation(benchmark::State& state, Binnenwasser art) {
    auto m = std::make_unique<Module1>();
    QImage bild = neuesKartenbild();
    Zufall zufall;
    std::uint64_t saat = 1;
    for (auto _ : state) {
        zufall.festeSaat(saat++);
        Kartengenerator generator(*m, zufall, bild);
        // The inland-water mode is the only thing the two registrations below vary.
        generator.binnenwasser = art;
        benchmark::DoNotOptimize(generator.erzeugen());
    }
}

static void BM_Karte_schnell(benchmark::State& state) {
    generation(state, Binnenwasser::schnell);
}
static void BM_Karte_bildpunkte(benchmark::State& state) {
    generation(state, Binnenwasser::bildpunkte);
}

BENCHMARK(BM_Karte_schnell)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_Karte_bildpunkte)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

// The strategic map's load in core: painting all 6,760 tiles beside a plain copy of the same
// number of bytes, the whole load step (tiles, "map.jpg" there and back, minimap), and the
// map's memory made ready ahead in idle steps, whose length the purchase screen must hide.
#include "state/dateiorte.h"
#include "state/zufall.h"
#include "strategy/kacheln.h"
#include "strategy/kartenkopie.h"
#include "strategy/weltvorrat.h"
#include "worldmap/kartengenerator.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace tessaron;

namespace {

struct Welt {
    std::unique_ptr<Module1> m = std::make_unique<Module1>();
    QImage bogen{":/bilder/kachelbogen.bmp"};
    Welt() {
        tabellenaufbau(*m);
        Zufall zufall;
        zufall.festeSaat(20261212);
        QImage bild = neuesKartenbild();
        Kartengenerator(*m, zufall, bild).erzeugen();
        bogen = bogen.convertToFormat(QImage::Format_RGB32);
    }
};

Welt& welt() {
    static Welt w;
    return w;
}

void BM_Weltbild(benchmark::State& state) {
    Welt& w = welt();
    QImage ziel(weltbreite, welthoehe, QImage::Format_RGB32);
    for (auto _ : state) {
        weltbildMalen(*w.m, w.bogen, ziel);
        benchmark::DoNotOptimize(ziel.constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * ziel.sizeInBytes());
}

void BM_Speicherkopie(benchmark::State& state) {
    const std::size_t bytes = std::size_t(weltbreite) * welthoehe * 4;
    std::vector<char> quelle(bytes, 1), ziel(bytes, 0);
    for (auto _ : state) {
        std::memcpy(ziel.data(), quelle.data(), bytes);
        benchmark::DoNotOptimize(ziel.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void BM_Laden(benchmark::State& state) {
    Welt& w = welt();
    QTemporaryDir ordner;
    const QString datei = QDir(ordner.path()).filePath(kartendateiname);
    QImage bild(weltbreite, welthoehe, QImage::Format_RGB32);
    QImage minimap(205, 126, QImage::Format_RGB32);
    for (auto _ : state) {
        weltbildMalen(*w.m, w.bogen, bild);
        Kartenkopie kopie = kartenkopie(bild, datei);
        minimap.fill(qRgb(212, 208, 200));
        minimapMalen(*w.m, minimap, qRgb(0, 0, 0));
        benchmark::DoNotOptimize(kopie.bild.constBits());
    }
}

// The round trip alone, to see what dominates the load.
void BM_MapJpg(benchmark::State& state) {
    Welt& w = welt();
    QTemporaryDir ordner;
    const QString datei = QDir(ordner.path()).filePath(kartendateiname);
    const QImage bild = weltbild(*w.m, w.bogen);
    for (auto _ : state) benchmark::DoNotOptimize(kartenkopie(bild, datei).bild.constBits());
}

// The whole preparation, in fresh memory each time as in the game; one step's share is the
// time divided by "Schritte".
void BM_Vorbereitung(benchmark::State& state) {
    int schritte = 0;
    for (auto _ : state) {
        Weltvorrat v;
        for (schritte = 1; v.schritt(); ++schritte) {
        }
        benchmark::DoNotOptimize(v.blankoWelt().constBits());
    }
    state.counters["Schritte"] = schritte;
}

} // namespace

BENCHMARK(BM_Weltbild)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly();
BENCHMARK(BM_Speicherkopie)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly();
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_MapJpg)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_Vorbereitung)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// One scroll tick of the strategic map on the offscreen platform: moving both pictures and
// the frames, then painting the 640 x 400 window into an image. Run with QT_SCALE_FACTOR=2
// for a fine screen.
#include "platform/bildschirme.h"
#include "schirmliste.h"
#include "state/zufall.h"
#include "strategy/haupt.h"
#include "strategy/weltvorrat.h"
#include "worldmap/kartengenerator.h"

#include <QApplication>
#include <QFrame>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tessaron;

namespace {

void BM_Scrolltakt(benchmark::State& state) {
    QTemporaryDir ordner;
    QDir::setCurrent(ordner.path());
    Module1 m;
    tabellenaufbau(m);
    Zufall zufall;
    zufall.festeSaat(20261212);
    QImage bild = neuesKartenbild();
    Kartengenerator(m, zufall, bild).erzeugen();
    m.spieleranzahl = 1;
    m.regierungsform(1) = 1;
    m.spielerfarbe(1) = 1;
    m.spielerstaat(1) = 30;
    Weltvorrat vorrat;
    Bildschirme schirme(m, zufall, vorrat, schirmliste());
    haupt& h = schirme.zeigen<haupt>();
    m.scrollrichtung(static_cast<int>(state.range(0))) = wahr;
    // Rendering into an image forces the whole paint, which the offscreen window may skip. The
    // image has the window's ratio, so with QT_SCALE_FACTOR=2 the view is painted finely.
    const qreal dpr = h.devicePixelRatioF();
    QImage ziel(h.Frame1->size() * dpr, QImage::Format_RGB32);
    ziel.setDevicePixelRatio(dpr);
    h.Frame1->render(&ziel);
    for (auto _ : state) {
        h.Timer1_Timer();
        h.Frame1->render(&ziel);
    }
}

} // namespace

// 2: east, 4: west; both wrap round the world, so the ticks never run dry
BENCHMARK(BM_Scrolltakt)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

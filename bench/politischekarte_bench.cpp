// One redraw of the political map over a generated world, in each of the three modes.
#include "menus/politischekarte.h"
#include "state/zufall.h"
#include "worldmap/kartengenerator.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace tessaron;

// Generates one world from the fixed seed 7 before the loop, so only zeichenwut is timed; the
// benchmark argument picks the map mode, and the three registrations share this setup.
static void zeichnen(benchmark::State& state) {
    auto m = std::make_unique<Module1>();
    Zufall zufall;
    zufall.festeSaat(7);
    QImage kartenbild = neuesKartenbild();
    Kartengenerator(*m, zufall, kartenbild).erzeugen();
    tabellenaufbau(*m);
    m->aktspieler = 1;
    m->spielerstaat(1) = 30;
    // Player 1 governs state 30; against every country it gets a trade value that is the product
    // of two zufall.ganz(25) draws and a random peace flag, so these tables hold varied but
    // reproducible values.
    for (int c = 1; c <= laenderzahl; ++c) {
        m->handelswert(30, c) = static_cast<Integer>(zufall.ganz(25) * zufall.ganz(25));
        m->friedensstatus(30, c) = zufall.ganz(2) ? wahr : falsch;
    }
    m->kartenmodus = static_cast<Byte>(state.range(0));
    QImage bild = neuesPolitbild();
    for (auto _ : state) {
        zeichenwut(*m, bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
}

BENCHMARK(zeichnen)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

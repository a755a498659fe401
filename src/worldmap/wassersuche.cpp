#include "worldmap/wassersuche.h"

#include <algorithm>

namespace tessaron {

namespace {

bool amRand(Zelle z) {
    return z.x == 1 || z.x == kartenbreite || z.y == 1 || z.y == kartenhoehe;
}

bool istWasser(const Module1& m, Zelle z) {
    return imGitter(z) && m.karte(z.x, z.y) == 0;
}

} // namespace

void Wassersuche::neueSuche(Zelle z) {
    if (anzahl == static_cast<int>(suche.size())) suche.emplace_back();
    Suche& s = suche[anzahl];
    s.front.clear();
    s.kopf = 0;
    s.meer = false;
    s.eltern = anzahl;
    offen.push_back(anzahl);
    entdecken(anzahl++, z);
}

void Wassersuche::entdecken(int s, Zelle z) {
    const int i = z.y * B + z.x;
    marke[i] = static_cast<std::int16_t>(s + 1);
    suche[s].front.push_back(i);
    suche[s].meer = suche[s].meer || amRand(z);
    gefunden.push_back(i);
}

int Wassersuche::finden(int s) {
    while (suche[s].eltern != s) {
        suche[s].eltern = suche[suche[s].eltern].eltern;
        s = suche[s].eltern;
    }
    return s;
}

int Wassersuche::vereinen(int a, int b) {
    Suche* x = &suche[a];
    Suche* y = &suche[b];
    // The open rest of the smaller front moves over.
    if (x->front.size() - x->kopf < y->front.size() - y->kopf) {
        std::swap(a, b);
        std::swap(x, y);
    }
    x->front.insert(x->front.end(), y->front.begin() + static_cast<std::ptrdiff_t>(y->kopf),
                    y->front.end());
    x->meer = x->meer || y->meer;
    y->kopf = y->front.size();
    y->eltern = a;
    return a;
}

void Wassersuche::wachsen(int s) {
    const int i = suche[s].front[suche[s].kopf++];
    const Zelle z{i % B, i / B};
    for (Gitterrichtung d : gitterrichtungen) {
        const Zelle n = nachbar(z, d);
        if (!istWasser(m, n)) continue;
        const int alt = marke[n.y * B + n.x] - 1;
        if (alt < 0) {
            entdecken(s, n);
        } else {
            const int r = finden(alt);
            if (r != s) s = vereinen(s, r);
        }
    }
}

void Wassersuche::suchen() {
    bool meer = false;
    for (;;) {
        // A search that has reached the ring rests: the others find it when they touch it.
        std::erase_if(offen, [&](int s) {
            if (finden(s) != s) return true;
            meer = meer || suche[s].meer;
            return suche[s].meer || !suche[s].offen();
        });
        if (offen.empty()) return;
        // The ocean touched the new land before, so one of the searches lies in it: with no
        // ring found yet, the last one still open.
        if (offen.size() == 1 && !meer) {
            suche[offen.front()].meer = true;
            return;
        }
        // One step each, so a small pool runs dry after about as many steps as it has cells.
        for (int s : offen)
            if (finden(s) == s && suche[s].offen()) wachsen(s);
    }
}

std::vector<Zelle> Wassersuche::ergebnis() {
    std::vector<Zelle> zu;
    for (int i : gefunden) {
        if (!suche[finden(marke[i] - 1)].meer) zu.push_back({i % B, i / B});
        marke[i] = 0;
    }
    std::sort(zu.begin(), zu.end(),
              [](Zelle a, Zelle b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return zu;
}

std::vector<Zelle> Wassersuche::abgeschnitten(std::span<const Zelle> neu) {
    anzahl = 0;
    gefunden.clear();
    offen.clear();
    for (Zelle z : neu) {
        for (Gitterrichtung d : gitterrichtungen) {
            const Zelle n = nachbar(z, d);
            if (istWasser(m, n) && marke[n.y * B + n.x] == 0) neueSuche(n);
        }
    }
    suchen();
    return ergebnis();
}

} // namespace tessaron

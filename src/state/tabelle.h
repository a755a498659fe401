/*
 * Each table keeps its cells in one std::vector sized from its bounds, with every cell
 * value-initialised to zero or empty. A private pos turns the declared indices into an offset and
 * asks indexpruefung about each index first.
 */
#pragma once
// Fixed-size tables with the declared lower and upper bounds, so the game's indexing
// (mostly 1-based, some from 0 or 8) is used exactly as written. The first index varies
// fastest. Bounds are checked when TESSARON_INDEXPRUEFUNG is defined.

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tessaron {

// With the macro defined, an out-of-range index prints the index and the table kind and then
// aborts; without it the arguments are discarded and nothing is tested.
inline void indexpruefung(bool ok, const char* was, int i) {
#ifdef TESSARON_INDEXPRUEFUNG
    if (!ok) {
        std::fprintf(stderr, "Index %d ausserhalb der Grenzen (%s)\n", i, was);
        std::abort();
    }
#else
    (void)ok;
    (void)was;
    (void)i;
#endif
}

template <typename T, int L1, int H1> class Tabelle {
  public:
    static constexpr int untergrenze = L1;
    static constexpr int obergrenze = H1;
    Tabelle() : d(H1 - L1 + 1, T{}) {}
    T& operator()(int i) { return d[pos(i)]; }
    const T& operator()(int i) const { return d[pos(i)]; }
    // Sets every cell to v and keeps the size.
    void fuellen(const T& v) { d.assign(d.size(), v); }
    // Equality compares every cell, since the vector is the only member.
    bool operator==(const Tabelle&) const = default;

  private:
    // An index at the lower bound maps to offset 0; for example, 8 in a table starting at 8 gives
    // 0.
    static std::size_t pos(int i) {
        indexpruefung(i >= L1 && i <= H1, "Tabelle", i);
        return static_cast<std::size_t>(i - L1);
    }
    std::vector<T> d;
};

template <typename T, int L1, int H1, int L2, int H2> class Tabelle2 {
  public:
    static constexpr int breite = H1 - L1 + 1;
    static constexpr int hoehe = H2 - L2 + 1;
    Tabelle2() : d(static_cast<std::size_t>(breite * hoehe), T{}) {}
    T& operator()(int i, int j) { return d[pos(i, j)]; }
    const T& operator()(int i, int j) const { return d[pos(i, j)]; }
    void fuellen(const T& v) { d.assign(d.size(), v); }
    bool operator==(const Tabelle2&) const = default;

  private:
    static std::size_t pos(int i, int j) {
        indexpruefung(i >= L1 && i <= H1, "Tabelle2, erster Index", i);
        indexpruefung(j >= L2 && j <= H2, "Tabelle2, zweiter Index", j);
        // For example, in a 1..120 by 1..120 table, (3, 2) lies at 2 + 1 * 120 = 122.
        return static_cast<std::size_t>((i - L1) + (j - L2) * breite);
    }
    std::vector<T> d;
};

template <typename T, int L1, int H1, int L2, int H2, int L3, int H3> class Tabelle3 {
  public:
    static constexpr int n1 = H1 - L1 + 1;
    static constexpr int n2 = H2 - L2 + 1;
    Tabelle3() : d(static_cast<std::size_t>(n1 * n2 * (H3 - L3 + 1)), T{}) {}
    T& operator()(int i, int j, int k) { return d[pos(i, j, k)]; }
    const T& operator()(int i, int j, int k) const { return d[pos(i, j, k)]; }

  private:
    static std::size_t pos(int i, int j, int k) {
        indexpruefung(i >= L1 && i <= H1, "Tabelle3, erster Index", i);
        indexpruefung(j >= L2 && j <= H2, "Tabelle3, zweiter Index", j);
        indexpruefung(k >= L3 && k <= H3, "Tabelle3, dritter Index", k);
        // For example, with bounds 1..56, 1..2 and 1..120, the cell (1, 2, 1) lies at 0 + 56 * (1
        // + 2 * 0) = 56.
        return static_cast<std::size_t>((i - L1) + n1 * ((j - L2) + n2 * (k - L3)));
    }
    std::vector<T> d;
};

} // namespace tessaron

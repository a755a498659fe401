#pragma once
// The game's one random generator: uniform numbers in [0, 1), reseeded from the time of
// day where the rules say so. Tests fix the seed so that every reseed gives the same stream.

#include <cstdint>
#include <optional>

namespace tessaron {

class Zufall {
  public:
    Zufall();
    // Reseeds from the time of day, or from the fixed seed when one is set.
    void randomize();
    void setzeSaat(std::uint64_t saat);
    void festeSaat(std::uint64_t saat) {
        fest = saat;
        setzeSaat(saat);
    }
    double rnd();
    // Int(r * n): 0..n-1
    int ganz(int n) { return static_cast<int>(rnd() * n); }

  private:
    std::uint64_t zustand = 0;
    std::optional<std::uint64_t> fest;
};

} // namespace tessaron

/*
 * Seeds and draws the generator. Construction and randomize take the seed from festeSaat if one
 * was set, otherwise from the milliseconds since midnight. setzeSaat scrambles the seed into
 * zustand, and rnd advances zustand by splitmix64.
 */
#include "state/zufall.h"

#include <QTime>

namespace tessaron {

Zufall::Zufall() {
    randomize();
}

void Zufall::randomize() {
    setzeSaat(fest ? *fest
                   : static_cast<std::uint64_t>(QTime::currentTime().msecsSinceStartOfDay()));
}

void Zufall::setzeSaat(std::uint64_t saat) {
    zustand = saat * 0x9E3779B97F4A7C15ull + 1;
}

double Zufall::rnd() {
    // splitmix64: fast, well mixed and the same on every platform
    std::uint64_t z = (zustand += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits scaled by 2^-53 give a double in [0, 1), whose largest value is 1 - 2^-53.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

} // namespace tessaron

// The scene's source of random numbers (Scene::random()): one Mersenne Twister, seedable so that
// tests and recorded scenarios repeat exactly. The same seed gives the same numbers on every platform
// (the mapping from raw draws to ranges is our own, not the standard library's distributions).
//
// Ranges follow the two conventions the application's code was written for:
//   Range(int a, int b)     a whole number in [a, b), the top excluded; a >= b gives a;
//   Range(float a, float b) a number between a and b with both ends included;
//   Value()                 a number in [0, 1], both ends included.
#pragma once

#include <cstdint>
#include <random>

namespace kelvaro {

class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    void SetSeed(std::uint32_t seed) { engine_.seed(seed); }

    int Range(int minInclusive, int maxExclusive);
    float Range(float min, float max);
    float Value();

    // A raw 32-bit draw mapped onto [0, 1]: 0 gives 0 and the largest draw gives 1.
    static float UnitFromBits(std::uint32_t bits);

private:
    std::mt19937 engine_;
};

}  // namespace kelvaro

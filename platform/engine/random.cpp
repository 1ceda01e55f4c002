#include "platform/engine/random.h"

#include <limits>

namespace kelvaro {

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive >= maxExclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - minInclusive);
    // Draws at or above the last whole multiple of span would favour the low values: draw again.
    const std::uint64_t usable = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t draw = engine_();
    while (draw >= usable) draw = engine_();
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::UnitFromBits(std::uint32_t bits) {
    return static_cast<float>(static_cast<double>(bits) / std::numeric_limits<std::uint32_t>::max());
}

float Random::Value() {
    return UnitFromBits(static_cast<std::uint32_t>(engine_()));
}

float Random::Range(float min, float max) {
    const float u = Value();
    // This form gives exactly min at 0 and exactly max at 1.
    return min * (1.0f - u) + max * u;
}

}  // namespace kelvaro

// The random source: range conventions and repeatability.
#include "platform/engine/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

TEST(Random, IntRangeExcludesItsTopAndCoversTheRest) {
    Random random(7);
    std::set<int> seen;
    // The seed is fixed, so the run is repeatable, and 2000 draws over five values leave
    // practically no chance of missing one.
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(9, 2), 9);
    // The width of this range is 4294967295, more than an int can hold, so plain int arithmetic
    // would overflow.
    const int full = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(full, std::numeric_limits<int>::max());
}

TEST(Random, FloatRangeIncludesBothEnds) {
    EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_NEAR(Random::UnitFromBits(0x80000000u), 0.5f, 1e-6f);

    Random random(11);
    // Both start beyond the opposite end of the range, so the first draw replaces them.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Range(0.03f, 0.2f);
        ASSERT_GE(value, 0.03f);
        ASSERT_LE(value, 0.2f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // The lowest 0.005 is about 3 % of the range, so some 59 of the 2000 draws should fall there.
    EXPECT_LT(lowest, 0.035f);  // spread over the whole range
    EXPECT_GT(highest, 0.195f);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

// Mixes floats and an integer so that both kinds of draw are compared. The generator is taken by
// reference and moves on, so a second call continues the sequence.
std::vector<float> Draws(Random& random) {
    std::vector<float> values;
    for (int i = 0; i < 8; ++i) values.push_back(random.Value());
    values.push_back(static_cast<float>(random.Range(0, 1000)));
    return values;
}

TEST(Random, ASeedGivesARepeatableSequence) {
    Random first(42);
    Random second(1);
    // Reseeding must replace the state that came from seed 1 completely.
    second.SetSeed(42);
    const std::vector<float> sequence = Draws(first);
    EXPECT_EQ(sequence, Draws(second));
    Random other(43);
    EXPECT_NE(sequence, Draws(other));

    Scene scene;
    scene.random().SetSeed(42);
    EXPECT_EQ(Draws(scene.random()), sequence);
}

}  // namespace
}  // namespace kelvaro

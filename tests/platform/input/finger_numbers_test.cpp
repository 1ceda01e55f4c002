#include "platform/input/finger_numbers.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

TEST(FingerNumbersTest, ANewTouchTakesTheLowestFreeNumberAndKeepsItUntilItEnds) {
    FingerNumbers<long> numbers;
    EXPECT_EQ(numbers.Of(70, false), 0);
    EXPECT_EQ(numbers.Of(12, false), 1);
    EXPECT_EQ(numbers.Of(70, false), 0);  // a move keeps the number
    EXPECT_EQ(numbers.Of(70, true), 0);   // the touch ends: 0 is free again
    EXPECT_EQ(numbers.Of(99, false), 0);
    EXPECT_EQ(numbers.Of(5, false), 2);
    EXPECT_EQ(numbers.Of(12, true), 1);
    EXPECT_EQ(numbers.Of(40, false), 1);
}

}  // namespace
}  // namespace kelvaro

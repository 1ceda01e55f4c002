#include "platform/engine/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kelvaro {
namespace {

enum class Failure { NotANumber, Negative, TooLarge };

Result<int, Failure> Parse(const std::string& text) {
    if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos)
        return Failure::NotANumber;
    return std::stoi(text);
}

Result<int, Failure> RequirePositive(int value) {
    if (value < 0) return Failure::Negative;
    return value;
}

Result<void, Failure> RequireSmall(int value) {
    if (value > 100) return Failure::TooLarge;
    return {};
}

TEST(ResultTest, HoldsEitherAValueOrAnError) {
    const Result<int, Failure> value = 7;
    EXPECT_TRUE(value.has_value());
    EXPECT_TRUE(value);
    EXPECT_EQ(value.value(), 7);
    EXPECT_EQ(*value, 7);
    EXPECT_EQ(value.value_or(-1), 7);

    const Result<int, Failure> error = Failure::Negative;
    EXPECT_FALSE(error.has_value());
    EXPECT_FALSE(error);
    EXPECT_EQ(error.error(), Failure::Negative);
    EXPECT_EQ(error.value_or(-1), -1);
}

TEST(ResultTest, UnexpectedMarksAnErrorOfTheValueType) {
    const Result<std::string, std::string> value = std::string("text");
    const Result<std::string, std::string> error = Unexpected(std::string("why"));
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, "text");
    ASSERT_FALSE(error);
    EXPECT_EQ(error.error(), "why");
}

TEST(ResultTest, MoveOnlyValueMovesOut) {
    Result<std::unique_ptr<std::string>, Failure> held = std::make_unique<std::string>("inside");
    EXPECT_EQ(held->get()->size(), 6u);
    const std::unique_ptr<std::string> taken = std::move(held).value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, "inside");
}

TEST(ResultTest, VoidFormIsSuccessUntilGivenAnError) {
    const Result<void, Failure> done;
    EXPECT_TRUE(done.has_value());
    const Result<void, Failure> failed = Failure::TooLarge;
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), Failure::TooLarge);
    EXPECT_EQ(failed.transform_error([](Failure f) { return static_cast<int>(f); }).error(), 2);
}

TEST(ResultTest, ChainStopsAtTheFirstFailure) {
    struct Case {
        std::string text;
        Result<double, std::string> expected;
        int halvings;  // calls of the final transform
    };
    const std::vector<Case> cases = {
        {"42", 21.0, 1},
        {"x", Unexpected(std::string("failure 0")), 0},
        {"-3", Unexpected(std::string("failure 1")), 0},
        {"300", Unexpected(std::string("failure 2")), 0},
    };
    for (const Case& c : cases) {
        int halvings = 0;
        const Result<double, std::string> got =
            Parse(c.text)
                .and_then(RequirePositive)
                .and_then([](int value) { return RequireSmall(value).transform([value] { return value; }); })
                .transform([&halvings](int value) {
                    ++halvings;
                    return value / 2.0;
                })
                .transform_error([](Failure f) { return "failure " + std::to_string(static_cast<int>(f)); });
        EXPECT_EQ(halvings, c.halvings) << c.text;
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        if (got)
            EXPECT_EQ(*got, *c.expected) << c.text;
        else
            EXPECT_EQ(got.error(), c.expected.error()) << c.text;
    }
}

// Parses, checks, then checks again, recording how far it got.
Result<int, Failure> ParseChecked(const std::string& text, int& steps) {
    KELVARO_TRY(const int parsed, Parse(text));
    ++steps;
    KELVARO_TRY(int positive, RequirePositive(parsed));
    ++steps;
    KELVARO_TRY_VOID(RequireSmall(positive));
    ++steps;
    return positive;
}

TEST(ResultTest, TryReturnsTheFirstErrorEarly) {
    struct Case {
        std::string text;
        Result<int, Failure> expected;
        int steps;
    };
    const std::vector<Case> cases = {
        {"42", 42, 3},
        {"x", Failure::NotANumber, 0},
        {"-3", Failure::Negative, 1},
        {"300", Failure::TooLarge, 2},
    };
    for (const Case& c : cases) {
        int steps = 0;
        const Result<int, Failure> got = ParseChecked(c.text, steps);
        EXPECT_EQ(steps, c.steps) << c.text;
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        if (got)
            EXPECT_EQ(*got, *c.expected) << c.text;
        else
            EXPECT_EQ(got.error(), c.expected.error()) << c.text;
    }
}

#ifdef KELVARO_CHECKS
TEST(ResultDeathTest, ReadingTheWrongSideIsAFailedCheck) {
    const Result<int, Failure> error = Failure::Negative;
    EXPECT_DEATH((void)error.value(), "value\\(\\) of a Result that holds an error");
    const Result<void, Failure> failed = Failure::Negative;
    EXPECT_DEATH(failed.value(), "value\\(\\) of a Result that holds an error");
    const Result<int, Failure> value = 1;
    EXPECT_DEATH((void)value.error(), "error\\(\\) of a Result that holds a value");
}
#endif

}  // namespace
}  // namespace kelvaro

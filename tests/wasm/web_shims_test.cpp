// The web build's own pieces of the C++ library and the engine, run under node: the floating-point
// std::to_chars of platform/engine/web/include/charconv, which must write what the standard one writes,
// and the thread-less job pool of platform/engine/web/job_pool_web.cpp. Prints one line per failure and
// "N passed, M failed" at the end; exits 1 on any failure.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/job_pool.h"

namespace {

int passed = 0;
int failed = 0;

void Check(bool ok, const std::string& what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAILED: %s\n", what.c_str());
    }
}

template <class T>
std::string Shortest(T value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, result.ptr);
}

std::string General(double value, int precision) {
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof(text), value, std::chars_format::general, precision);
    return std::string(text, result.ptr);
}

void ShortestFormsAreTheStandardOnes() {
    // What libstdc++'s to_chars writes for each.
    const struct {
        float value;
        const char* text;
    } floats[] = {
        {0.38f, "0.38"},
        {2.0f, "2"},
        {0.5f, "0.5"},
        {-0.1f, "-0.1"},
        {0.0f, "0"},
        {1e-05f, "1e-05"},
        {100000.0f, "1e+05"},
        {123456.0f, "123456"},
        {1.5e10f, "1.5e+10"},
        {0.001f, "0.001"},
        {3.4028235e38f, "3.4028235e+38"},
        {1.0f / 3.0f, "0.33333334"},
    };
    for (const auto& [value, text] : floats)
        Check(Shortest(value) == text, "float " + Shortest(value) + " is " + text);
    Check(Shortest(0.1) == "0.1", "double 0.1 is " + Shortest(0.1));
    Check(Shortest(1.0 / 3.0) == "0.3333333333333333", "double 1/3 is " + Shortest(1.0 / 3.0));
}

void ShortestFormsReadBack() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> exponent(-30.0f, 30.0f);
    int wrong = 0;
    for (int i = 0; i < 20000; ++i) {
        const float value = std::pow(10.0f, exponent(random)) * (i % 2 == 0 ? 1.0f : -1.0f);
        if (std::strtof(Shortest(value).c_str(), nullptr) != value) ++wrong;
    }
    Check(wrong == 0, std::to_string(wrong) + " floats do not read back as themselves");
}

void PrecisionFormsArePrintfs() {
    Check(General(0.1, 15) == "0.1", "general 0.1 is " + General(0.1, 15));
    Check(General(1e20, 15) == "1e+20", "general 1e20 is " + General(1e20, 15));
    Check(General(123.456, 15) == "123.456", "general 123.456 is " + General(123.456, 15));
    Check(General(2.0, 15) == "2", "general 2 is " + General(2.0, 15));
}

void ShortBuffersAreRefused() {
    char text[3];
    const auto result = std::to_chars(text, text + sizeof(text), 0.125f);
    Check(result.ec == std::errc::value_too_large && result.ptr == text + sizeof(text),
          "0.125 in three characters is refused");
}

void JobsRunAsTheyAreSubmitted() {
    kelvaro::JobPool pool;
    Check(pool.workerCount() == 0, "the web pool has no workers");
    kelvaro::Job<int> job = pool.Submit([] { return 42; });
    Check(job.IsDone(), "a submitted job is done when Submit returns");
    Check(job.Get() == 42, "its value comes out");
    kelvaro::Job<void> failing = pool.Submit([] { throw std::runtime_error("bad"); });
    bool thrown = false;
    try {
        failing.Get();
    } catch (const std::runtime_error&) {
        thrown = true;
    }
    Check(thrown, "what a job throws comes out of Get");
}

void ParallelForRunsEveryIndexThenThrowsTheFirstError() {
    kelvaro::JobPool pool;
    std::vector<int> runs(5, 0);
    std::string error;
    try {
        pool.ParallelFor(runs.size(), [&](size_t i) {
            ++runs[i];
            if (i == 1 || i == 3) throw std::runtime_error("index " + std::to_string(i));
        });
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    Check(runs == std::vector<int>(5, 1), "every index runs once, also after a failing one");
    Check(error == "index 1", "the first failure comes out: " + error);
}

}  // namespace

int main() {
    ShortestFormsAreTheStandardOnes();
    ShortestFormsReadBack();
    PrecisionFormsArePrintfs();
    ShortBuffersAreRefused();
    JobsRunAsTheyAreSubmitted();
    ParallelForRunsEveryIndexThenThrowsTheFirstError();
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

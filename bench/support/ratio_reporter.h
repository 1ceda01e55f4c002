// The console report of a benchmark program, keeping each benchmark's real time per iteration (the median
// when it is repeated) so that the program can print ratios against baselines measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace kelvaro::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type == Run::RT_Iteration || median) && !run.error_occurred) {
                times_[run.run_name.str()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const std::map<std::string, double>& times() const { return times_; }

    // Prints measured / baseline; nothing when either did not run.
    void PrintRatio(const std::string& measured, const std::string& baseline) const {
        const auto m = times_.find(measured);
        const auto b = times_.find(baseline);
        if (m == times_.end() || b == times_.end() || b->second <= 0.0) return;
        std::printf("%s / %s = %.2f\n", measured.c_str(), baseline.c_str(), m->second / b->second);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace kelvaro::bench

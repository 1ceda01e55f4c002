// The console report of a benchmark program, keeping each benchmark's real and CPU time per iteration (the
// median when it is repeated) so that the program can print ratios against baselines measured in the same
// run.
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
                cpuTimes_[run.run_name.str()] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const std::map<std::string, double>& times() const { return times_; }

    // Prints measured / baseline of real times; nothing when either did not run.
    void PrintRatio(const std::string& measured, const std::string& baseline) const {
        Print(times_, "", measured, baseline);
    }
    // The same of CPU times.
    void PrintCpuRatio(const std::string& measured, const std::string& baseline) const {
        Print(cpuTimes_, "CPU ", measured, baseline);
    }

private:
    static void Print(const std::map<std::string, double>& times, const char* what,
                      const std::string& measured, const std::string& baseline) {
        const auto m = times.find(measured);
        const auto b = times.find(baseline);
        if (m == times.end() || b == times.end() || b->second <= 0.0) return;
        std::printf("%s%s / %s = %.2f\n", what, measured.c_str(), baseline.c_str(), m->second / b->second);
    }

    std::map<std::string, double> times_;
    std::map<std::string, double> cpuTimes_;
};

}  // namespace kelvaro::bench

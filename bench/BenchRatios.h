// The benchmarks' console table plus the mean time of every run, so each benchmark program can
// print how its operations compare with their floors (memcpy, a plain write, a scan) at the end.
#pragma once
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

class TimesKept : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    // Prints "a / b = N.NNx"; nothing when either did not run.
    void printRatio(const char* a, const char* b) const {
        const auto x = times_.find(a), y = times_.find(b);
        if (x == times_.end() || y == times_.end() || y->second <= 0) return;
        std::printf("%s / %s = %.2fx\n", a, b, x->second / y->second);
    }

private:
    std::map<std::string, double> times_;
};

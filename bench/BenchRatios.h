// The benchmarks' console table plus the time per iteration of every repetition of every run,
// so each benchmark program can print at the end how its operations compare with their floors
// (memcpy, a plain write, a scan) as a ratio of medians over all repetitions.
#pragma once
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

class TimesKept : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                times_[nameOf(r)].push_back(r.real_accumulated_time / double(r.iterations));
            // With --benchmark_report_aggregates_only only the statistics come: keep the median.
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && r.aggregate_unit == benchmark::kTime)
                medians_[nameOf(r)] = {r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit), size_t(r.repetitions)};
        }
    }
    // Prints "median a / median b = N.NNx over R repetitions"; nothing when either did not run.
    void printRatio(const char* a, const char* b) const {
        const auto [top, m] = sample(a);
        const auto [bottom, n] = sample(b);
        if (m == 0 || n == 0 || bottom <= 0) return;
        const double r = top / bottom;
        // Two decimals where they say something, three significant digits below a tenth.
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, r >= 100 ? "%.0f" : r >= 0.1 ? "%.2f" : "%.3g", r);
        if (m == n)
            std::printf("median %s / median %s = %sx over %zu repetitions\n", a, b, ratio, m);
        else
            std::printf("median %s / median %s = %sx over %zu and %zu repetitions\n", a, b, ratio, m, n);
    }
    // Seconds per iteration, the median over all repetitions; 0 when it did not run.
    double medianSeconds(const char* name) const { return sample(name).first; }

private:
    // The median seconds per iteration and the number of repetitions it is the median of.
    std::pair<double, size_t> sample(const std::string& name) const {
        if (const auto x = times_.find(name); x != times_.end()) return {median(x->second), x->second.size()};
        if (const auto x = medians_.find(name); x != medians_.end()) return x->second;
        return {0, 0};
    }
    // The benchmark's name with its arguments, without the repetition count a run may carry.
    static std::string nameOf(const Run& r) {
        std::string name = r.run_name.function_name;
        if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
        return name;
    }
    static double median(std::vector<double> v) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        const size_t h = v.size() / 2;
        return v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
    }
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, std::pair<double, size_t>> medians_;
};

// benchmark::Initialize with `repetitions` repetitions of every benchmark unless the command
// line says how many: one run is one sample, and a ratio of two samples says little.
inline void InitializeWithRepetitions(int* argc, char** argv, int repetitions = 9) {
    static std::vector<char*> args;
    static std::string flag;
    args.assign(argv, argv + *argc);
    const bool given = std::any_of(args.begin(), args.end(),
                                   [](const char* a) { return std::strncmp(a, "--benchmark_repetitions", 23) == 0; });
    if (!given) {
        flag = "--benchmark_repetitions=" + std::to_string(repetitions);
        args.push_back(flag.data());
    }
    int n = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&n, args.data());
    *argc = 1;
}

#pragma once
// A console reporter that also prints, after all runs, each benchmark's time
// as a multiple of a baseline run of the same program (the memcpy of the
// same bytes), so results read as ratios rather than absolute times.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Benchmarks whose name starts with a key are compared to the baseline
    // named by its value; `limit` (0 for none) is the ratio they should stay under.
    struct Rule {
        std::string prefix;
        std::string baseline;
        double limit;
    };
    explicit RatioReporter(std::vector<Rule> rules) : rules_(std::move(rules)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-44s %10s %8s\n", "benchmark", "x baseline", "target");
        for (const auto& [name, time] : times_)
            for (const Rule& rule : rules_) {
                if (name.rfind(rule.prefix, 0) != 0) continue;
                // The baseline's name may carry its argument ("/2560").
                auto base = times_.lower_bound(rule.baseline);
                if (base == times_.end() || base->first.rfind(rule.baseline, 0) != 0 || base->second <= 0) continue;
                const double ratio = time / base->second;
                char target[16] = "";
                if (rule.limit > 0) std::snprintf(target, sizeof target, "<%g", rule.limit);
                std::printf("%-44s %10.2f %8s%s\n", name.c_str(), ratio, target,
                            rule.limit > 0 && ratio > rule.limit ? "  MISSED" : "");
                break;
            }
    }

private:
    std::vector<Rule> rules_;
    std::map<std::string, double> times_;
};

inline int RunWithRatios(int argc, char** argv, std::vector<RatioReporter::Rule> rules) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(rules));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// The usual baseline: a memcpy of one whole 640 x 480 frame of 32-bit pixels.
inline constexpr size_t kBenchFrameBytes = 640 * 480 * 4;
inline void FullFrameMemcpy(benchmark::State& state) {
    std::vector<unsigned char> from(kBenchFrameBytes, 7), to(kBenchFrameBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kBenchFrameBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

/*
 * Runs the workloads in a small host with both plug-ins loaded, then holds the results against
 * fixed targets. `Judge` is the reporter: the library calls `ReportRuns` as runs finish, which
 * stores times and memory by benchmark name, and `PrintVerdicts` divides them afterwards. The exit
 * code does not depend on the verdicts.
 */
#include "Workloads.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace {

/// The time of one benchmark divided by that of another.
struct Ratio {
    const char* numerator;
    const char* denominator;
};

/// Where a target has several ratios, the worst counts.
struct Target {
    enum class Bound { kAtLeast, kAtMost };

    const char* name;
    std::vector<Ratio> ratios;
    Bound bound;
    double limit;
};

// A multiple of the input's size, the unit in which `TimeString` reports memory.
constexpr double kMostMemory = 4;

// The names must match those in `RegisterWorkloads`, with the argument after a slash. For 16 times
// the input, linear work takes about 16 times as long and quadratic work 256 times, so a limit of
// 24 tells them apart.
const Target kTargets[] = {
    {"ConvertNumber, times as fast as ICU", {{"ICU", "ConvertNumber"}}, Target::Bound::kAtLeast, 5},
    {"ReplaceAll, times as fast as Boost",
     {{"Boost/16777216", "ReplaceAll/16777216"}},
     Target::Bound::kAtLeast,
     1},
    {"Strings, time for 16 times the input",
     {{"StripTags/16777216", "StripTags/1048576"}, {"ReplaceCascade/16777216", "ReplaceCascade/1048576"}},
     Target::Bound::kAtMost,
     24},
    {"Layout and text, time for 10 times the input",
     {{"PointSearch/10000", "PointSearch/1000"},
      {"GetFrameText/10000", "GetFrameText/1000"},
      {"CollectParagraphStyles/10000", "CollectParagraphStyles/1000"}},
     Target::Bound::kAtMost,
     15},
};

/// Prints as usual, and keeps what the verdicts need.
class Judge : public benchmark::ConsoleReporter {
public:
    Judge() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Leaves out aggregates such as the mean, and runs without an iteration to measure.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            Result& result = results_[run.benchmark_name()];
            // `fmin` ignores a NaN if the other value is a number, so the first run replaces the
            // initial NaN and later ones can only lower it: 120, then 100, then 110 leaves 100.
            result.time = std::fmin(result.time, run.GetAdjustedCPUTime());
            if (run.counters.contains(kMemoryCounter))
                result.memory = run.counters.at(kMemoryCounter);
        }
    }

    /// A ratio that was not measured is not a number, and so falls short.
    void PrintVerdicts()
    {
        std::string verdicts;
        std::puts("");
        for (const Target& target : kTargets) {
            const bool atLeast = target.bound == Target::Bound::kAtLeast;
            bool isMet = true;
            double worst = NAN;
            for (const auto& [numerator, denominator] : target.ratios) {
                // A name that never ran gets a new entry here whose time is NaN. The units cancel
                // only while both benchmarks report in the same one.
                const double ratio = results_[numerator].time / results_[denominator].time;
                std::printf("  %s : %s = %.1f\n", numerator, denominator, ratio);
                worst = atLeast ? std::fmin(worst, ratio) : std::fmax(worst, ratio);
                // A comparison with NaN is false, so an unmeasured ratio fails the target even
                // though `fmin` and `fmax` leave it out of `worst`.
                isMet = isMet && (atLeast ? ratio >= target.limit : ratio <= target.limit)
                        && std::fmax(results_[numerator].memory, results_[denominator].memory) <= kMostMemory;
            }
            char line[128];
            std::snprintf(line, sizeof line, "%-46s %6.1f   %-8s %2.0f   %s\n", target.name, worst,
                          atLeast ? "at least" : "at most", target.limit, isMet ? "ok" : "short");
            verdicts += line;
        }
        std::printf("\nA string row is also short if Utilvane holds more than %.0f times its input.\n%s",
                    kMostMemory, verdicts.c_str());
    }

private:
    struct Result {
        double time = NAN;  ///< The best of the repetitions.
        // Stays 0 for benchmarks that report no memory, which then meet the limit.
        double memory = 0;
    };

    std::map<std::string, Result> results_;
};

}  // namespace

int main(int argc, char** argv)
{
    // Removes the flags it knows from `argv`, so what is left over is an error.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    // `RegisterWorkloads` stores this object's address for `ConvertNumber`, so it has to live
    // until the benchmarks have run.
    minihost::Host host;
    host.plugIns.Load(BUILD_FOLDER "/akshiv.so");
    host.plugIns.Load(BUILD_FOLDER "/utilvane.so");
    RegisterWorkloads(host);

    Judge judge;
    benchmark::RunSpecifiedBenchmarks(&judge);
    judge.PrintVerdicts();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// calculateFilter on the window's defaults, beside the floor: the same work's two from_chars and
// ten to_chars calls alone. The last line gives their ratio.

#include "calc/design_table.h"
#include "calc/filter_calculation.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Times the filter calculation against the number parsing and formatting that the same inputs
// cannot do without, and prints how many times slower the calculation is. The benchmark library
// runs the two functions, the reporter passes their results on to the console and keeps one time
// for each, and main prints the ratio once the runs are over. These two names are the keys under
// which the ratio finds its figures, so they must stay equal to the function names given to
// BENCHMARK.
constexpr std::string_view calculationName = "calculateFilterOnDefaults";
constexpr std::string_view floorName = "conversionsAlone";

void calculateFilterOnDefaults(benchmark::State& state) {
    const calc::FilterInputs inputs{"50", "35", "50"};
    for (auto _ : state) {
        calc::FilterResult result = calc::calculateFilter(inputs, ".");
        benchmark::DoNotOptimize(result);
    }
}

void conversionsAlone(benchmark::State& state) {
    const std::string cutoffText = "50";
    const std::string impedanceText = "50";
    // The very doubles the calculation formats for the defaults (62.400000000000006 and so on).
    const calc::DesignRow& row = calc::designTable().front();
    const double f = 50.0;
    const double z = 50.0;
    // With both inputs at 50 this is 1000 / 2500 = 0.4, and the inductance scale is 50 / 50000 =
    // 0.001. The products are formed before the timed loop, so the multiplications do not count
    // towards the floor.
    const double capacitanceScale = 1000.0 / (z * f);
    const double inductanceScale = z / (f * 1000.0);
    std::array<double, 10> values{
        f * row.stopbandFactor,
        f * row.notch1Factor,
        f * row.notch2Factor,
        capacitanceScale * row.c1Factor,
        capacitanceScale * row.c2Factor,
        inductanceScale * row.l2Factor,
        inductanceScale * row.l4Factor,
        capacitanceScale * row.c3Factor,
        capacitanceScale * row.c4Factor,
        capacitanceScale * row.c5Factor,
    };
    std::array<char, 40> buffer{};
    for (auto _ : state) {
        double cutoff = 0.0;
        double impedance = 0.0;
        std::from_chars(cutoffText.data(), cutoffText.data() + cutoffText.size(), cutoff);
        std::from_chars(impedanceText.data(), impedanceText.data() + impedanceText.size(),
                        impedance);
        benchmark::DoNotOptimize(cutoff);
        benchmark::DoNotOptimize(impedance);
        // The array is handed over in each pass so that the optimizer cannot treat its contents as
        // known and format them only once.
        benchmark::DoNotOptimize(values);
        for (const double value : values) {
            // Fifteen significant digits hide the binary rounding: 62.400000000000006 is written
            // as 62.4.
            const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                               std::chars_format::general, 15);
            benchmark::DoNotOptimize(written);
            benchmark::DoNotOptimize(buffer);
        }
    }
}

// With aggregates only, the reporter gets the mean, median and spread of the five repetitions and
// not the repetitions themselves.
BENCHMARK(calculateFilterOnDefaults)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(conversionsAlone)->Repetitions(5)->ReportAggregatesOnly(true);

// The console output, and the median time of each benchmark kept for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Plain text: the figures are often piped or pasted.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // An unaggregated run counts only when it was not repeated, as repetitions would
            // overwrite each other under the same name.
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!run.error_occurred && (median || single))
                m_nanoseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    // Prints nothing when either figure is missing, as when a filter on the command line leaves
    // one benchmark out, or when the floor is not a usable divisor.
    void printRatio() const {
        const auto calculation = m_nanoseconds.find(std::string(calculationName));
        const auto floor = m_nanoseconds.find(std::string(floorName));
        if (calculation == m_nanoseconds.end() || floor == m_nanoseconds.end() ||
            floor->second <= 0.0)
            return;
        std::printf("calculateFilter %.1f ns / conversions alone %.1f ns = %.2f (aim: at most "
                    "1.5)\n",
                    calculation->second, floor->second, calculation->second / floor->second);
    }

private:
    std::map<std::string, double> m_nanoseconds;
};

} // namespace

int main(int argc, char** argv) {
    // Interleaved repetitions, so a change of machine load shifts both figures alike; a flag on
    // the command line still overrides it.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Goes in right after the program name, ahead of the user's flags, because the later of two
    // equal flags wins.
    arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0), interleave.data());
    // Counted before the closing null pointer is added, as argc does not include it. Initialize
    // then lowers the count by the flags it recognizes, and what remains is reported as unknown.
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}

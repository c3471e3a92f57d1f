// Cost of padtool's searches: the standard value search for one pad (single values and legs of
// two parts) and the Monte Carlo of a tolerance, both through the calculator's own analysis.
// Targets: well under 50 ms each.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "padtool/core_calls.hpp"
#include "padtool/leg_search.hpp"
#include "padtool/monte_carlo.hpp"
#include "padtool/run.hpp"
#include "padtool/splitter_corners.hpp"
#include "padtool/splitter_monte_carlo.hpp"
#include "padtool/standard_value_search.hpp"
#include "padtool/tolerance_corners.hpp"

namespace {

using padtool::Real;

padtool::PadNetwork designed_t_pad() {
  return padtool::designed_network(Real(50.0L), Real(600.0L), Real(20.0L), padtool::Topology::kT);
}

void BM_E96SearchOnePad(benchmark::State& state) {
  const padtool::PadNetwork exact = designed_t_pad();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        padtool::choose_standard_values(exact, {padtool::ESeries::kE96, 20.0L}));
}
BENCHMARK(BM_E96SearchOnePad)->Unit(benchmark::kMillisecond);

// The two-part search for one pad: the legs near each resistor and every combination of them.
// The finer the series, the more pairs lie in each octave; E192 is the most work.
void BM_LegSearchOnePad(benchmark::State& state) {
  const auto series = static_cast<padtool::ESeries>(state.range(0));
  const padtool::PadNetwork exact = designed_t_pad();
  for (auto _ : state)
    benchmark::DoNotOptimize(padtool::choose_legs(exact, {series, 20.0L}));
  state.SetLabel(std::string(padtool::e_series_name(series)));
}
BENCHMARK(BM_LegSearchOnePad)
    ->Arg(static_cast<int>(padtool::ESeries::kE24))
    ->Arg(static_cast<int>(padtool::ESeries::kE192))
    ->Unit(benchmark::kMillisecond);

void BM_MonteCarlo10000Trials(benchmark::State& state) {
  const padtool::PadNetwork pad = designed_t_pad();
  for (auto _ : state)
    benchmark::DoNotOptimize(padtool::monte_carlo(pad, {0.01L, 10000, 1}));
}
BENCHMARK(BM_MonteCarlo10000Trials)->Unit(benchmark::kMillisecond);

void BM_ToleranceCorners(benchmark::State& state) {
  const padtool::PadNetwork pad = designed_t_pad();
  for (auto _ : state)
    benchmark::DoNotOptimize(padtool::tolerance_corners(pad, 0.01L));
}
BENCHMARK(BM_ToleranceCorners);

// The tolerance corners of the largest splitter: 2^17 corners of 17 arms.
void BM_SplitterCorners16Ways(benchmark::State& state) {
  const padtool::StarSplitter splitter = padtool::designed_splitter(Real(50.0L), 16);
  for (auto _ : state)
    benchmark::DoNotOptimize(padtool::splitter_corners(splitter, 0.01L));
}
BENCHMARK(BM_SplitterCorners16Ways)->Unit(benchmark::kMillisecond);

void BM_SplitterMonteCarlo16Ways(benchmark::State& state) {
  const padtool::StarSplitter splitter = padtool::designed_splitter(Real(50.0L), 16);
  for (auto _ : state)
    benchmark::DoNotOptimize(padtool::splitter_monte_carlo(splitter, {0.01L, 10000, 1}));
}
BENCHMARK(BM_SplitterMonteCarlo16Ways)->Unit(benchmark::kMillisecond);

// A whole run as a user types it: both pads in E96 with power, rating, corners and a
// 10,000-trial Monte Carlo each, written as JSON.
void BM_WholeRunBothPadsJson(benchmark::State& state) {
  const std::vector<std::string> args{"design", "--source",    "50",  "--load",   "600", "--loss",
                                      "20",     "--series",    "E96", "--power",  "1W",  "--rating",
                                      "0.25W",  "--tolerance", "1",   "--format", "json"};
  for (auto _ : state) {
    std::ostringstream out, err;
    benchmark::DoNotOptimize(padtool::run_padtool(args, out, err));
  }
}
BENCHMARK(BM_WholeRunBothPadsJson)->Unit(benchmark::kMillisecond);

}  // namespace

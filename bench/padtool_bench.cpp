// Cost of padtool's searches: the standard value search for one pad (single values and legs of
// two parts) and the Monte Carlo of a tolerance, both through the calculator's own analysis;
// the tolerance of the largest splitter. Targets: well under 50 ms each. And the frequency
// sweep of both pads: well under 1 ms.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "padtool/cli/run.hpp"
#include "padtool/engine/monte_carlo.hpp"
#include "padtool/engine/standard_value_search.hpp"
#include "padtool/engine/tolerance_corners.hpp"
#include "padtool/network/nodal_evaluation.hpp"
#include "padtool/pads/splitter_pad.hpp"
#include "padtool/pads/topology_table.hpp"
#include "padtool/rf/chip_package.hpp"
#include "padtool/rf/pad_response.hpp"

namespace {

using padtool::Real;

padtool::PadNetwork designed_t_pad() {
  return padtool::designed_network(*padtool::find_topology("t"), Real(50.0L), Real(600.0L),
                                   Real(20.0L));
}

// The 50-ohm 10 dB T and Pi pads in E24 values with 0603 parasitics, swept over 1001
// frequencies from 1 MHz to 6 GHz: the grid, the S-parameters at every point and the summary
// against the DC figures. The figures of each point are worked out when they are written, so
// a second figure gives the sweep with all of them as well.
void sweep_both_pads(benchmark::State& state, bool with_point_figures) {
  std::vector<padtool::RfNetwork> pads;
  for (const char* key : {"t", "pi"}) {
    const padtool::PadNetwork exact = padtool::designed_network(
        *padtool::find_topology(key), Real(50.0L), Real(50.0L), Real(10.0L));
    const padtool::PadNetwork built =
        padtool::choose_standard_values(exact, {padtool::ESeries::kE24, 10.0L}).network;
    const std::vector<padtool::PartBuild> builds(built.resistors.size(), padtool::PartBuild::kPart);
    pads.push_back(padtool::rf_network(built, builds, padtool::find_chip_package("0603")->typical));
  }
  const padtool::FrequencyGrid grid{1e6L, 6e9L, 1001, padtool::GridSpacing::kLogarithmic};
  for (auto _ : state) {
    const std::vector<padtool::Extended> hz = padtool::grid_frequencies(grid);
    for (const padtool::RfNetwork& pad : pads) {
      const padtool::PadResponse response = padtool::pad_response(pad, hz, {});
      if (with_point_figures)
        benchmark::DoNotOptimize(padtool::sweep_figures(response.sweep));
      benchmark::DoNotOptimize(response);
    }
  }
}

void BM_SweepBothPads1001Points(benchmark::State& state) {
  sweep_both_pads(state, false);
}
BENCHMARK(BM_SweepBothPads1001Points)->Unit(benchmark::kMicrosecond);

void BM_SweepBothPads1001PointsWithPointFigures(benchmark::State& state) {
  sweep_both_pads(state, true);
}
BENCHMARK(BM_SweepBothPads1001PointsWithPointFigures)->Unit(benchmark::kMicrosecond);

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
    benchmark::DoNotOptimize(padtool::choose_standard_values(exact, {series, 20.0L, 2}));
  state.SetLabel(std::string(padtool::e_series_name(series)));
}
BENCHMARK(BM_LegSearchOnePad)
    ->Arg(static_cast<int>(padtool::ESeries::kE24))
    ->Arg(static_cast<int>(padtool::ESeries::kE192))
    ->Unit(benchmark::kMillisecond);

padtool::PadNetwork splitter_16_ways() {
  const padtool::Topology& splitter = padtool::splitter_topology(16);
  return padtool::designed_network(splitter, Real(50.0L), Real(50.0L),
                                   Real(padtool::splitter_loss_db(16)));
}

// The tolerance corners of the largest splitter, 17 arms.
void BM_SplitterCorners16Ways(benchmark::State& state) {
  const padtool::PadNetwork splitter = splitter_16_ways();
  for (auto _ : state)
    benchmark::DoNotOptimize(padtool::tolerance_corners(splitter, 0.01L));
}
BENCHMARK(BM_SplitterCorners16Ways)->Unit(benchmark::kMillisecond);

void BM_SplitterMonteCarlo16Ways(benchmark::State& state) {
  const padtool::PadNetwork splitter = splitter_16_ways();
  for (auto _ : state)
    benchmark::DoNotOptimize(padtool::monte_carlo(splitter, {0.01L, 10000, 1}));
}
BENCHMARK(BM_SplitterMonteCarlo16Ways)->Unit(benchmark::kMillisecond);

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

// The nodal solve that evaluates a topology without closed forms: one network's attenuation,
// shares and both port resistances (three small solves).
void BM_NodalEvaluation(benchmark::State& state) {
  const padtool::PadNetwork pad = designed_t_pad();
  for (auto _ : state) {
    benchmark::DoNotOptimize(padtool::nodal_loss(pad));
    benchmark::DoNotOptimize(padtool::nodal_port_resistance(pad, 0));
    benchmark::DoNotOptimize(padtool::nodal_port_resistance(pad, 1));
  }
}
BENCHMARK(BM_NodalEvaluation);

// A whole run as a user types it: both pads in E96 with power, rating, corners and a
// 10,000-trial Monte Carlo each, written as JSON.
void BM_WholeRunBothPadsJson(benchmark::State& state) {
  const std::vector<std::string> args{"design", "--source",    "50",  "--load",   "600", "--loss",
                                      "20",     "--series",    "E96", "--power",  "1W",  "--rating",
                                      "0.25W",  "--tolerance", "1",   "--format", "json"};
  for (auto _ : state) {
    std::istringstream in;
    std::ostringstream out, err;
    benchmark::DoNotOptimize(padtool::run_padtool(args, in, out, err));
  }
}
BENCHMARK(BM_WholeRunBothPadsJson)->Unit(benchmark::kMillisecond);

}  // namespace

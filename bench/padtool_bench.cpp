// Cost of padtool's searches: the standard value search for one pad and the Monte Carlo of a
// tolerance, both through the calculator's own analysis. Targets: well under 50 ms each.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "padtool/build/monte_carlo.hpp"
#include "padtool/build/standard_value_search.hpp"
#include "padtool/build/tolerance_corners.hpp"
#include "padtool/cli/run.hpp"
#include "padtool/network/nodal_evaluation.hpp"
#include "padtool/network/topology_table.hpp"

namespace {

using padtool::Real;

padtool::PadNetwork designed_t_pad() {
  return padtool::designed_network(*padtool::find_topology("t"), Real(50.0L), Real(600.0L),
                                   Real(20.0L));
}

void BM_E96SearchOnePad(benchmark::State& state) {
  const padtool::PadNetwork exact = designed_t_pad();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        padtool::choose_standard_values(exact, {padtool::ESeries::kE96, 20.0L}));
}
BENCHMARK(BM_E96SearchOnePad)->Unit(benchmark::kMillisecond);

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
    std::ostringstream out, err;
    benchmark::DoNotOptimize(padtool::run_padtool(args, out, err));
  }
}
BENCHMARK(BM_WholeRunBothPadsJson)->Unit(benchmark::kMillisecond);

}  // namespace

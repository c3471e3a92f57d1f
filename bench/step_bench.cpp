// Cost of a step attenuator's report (steps/step_run.hpp): eight sections (256 states), their
// switches' on-resistance designed around and their off-capacitance swept, every state at 101
// frequencies. Ideal switches need no fit; with an on-resistance the fit of the design runs
// first. Target: well under 100 ms for the sweep.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "padtool/pads/topology_table.hpp"
#include "padtool/steps/step_run.hpp"

namespace {

padtool::StepPlan eight_sections(double ron) {
  padtool::StepPlan plan;
  plan.bits_db = {0.25, 0.5, 1, 2, 4, 8, 16, 32};
  plan.topologies.assign(plan.bits_db.size(), padtool::find_topology("pi"));
  plan.switches = {.on_ohms = ron, .off_farad = 0.1e-12};
  return plan;
}

// 101 points from 10 MHz to 6 GHz, evenly on a logarithmic axis.
std::vector<double> band() {
  std::vector<double> hz;
  for (int k = 0; k <= 100; ++k)
    hz.push_back(10e6 * std::pow(600.0, k / 100.0));
  return hz;
}

void run_steps(benchmark::State& state, double ron) {
  const padtool::StepPlan plan = eight_sections(ron);
  const std::vector<double> hz = band();
  for (auto _ : state) {
    const auto report = padtool::run_steps(plan, hz, 1.0, std::nullopt);
    if (!report)
      state.SkipWithError(report.reason().c_str());
    benchmark::DoNotOptimize(report);
  }
}

void BM_Step256StatesSweep101IdealSwitches(benchmark::State& state) {
  run_steps(state, 0.0);
}
BENCHMARK(BM_Step256StatesSweep101IdealSwitches)->Unit(benchmark::kMillisecond);

void BM_Step256StatesSweep101DesignedAroundRon(benchmark::State& state) {
  run_steps(state, 1.5);
}
BENCHMARK(BM_Step256StatesSweep101DesignedAroundRon)->Unit(benchmark::kMillisecond);

}  // namespace

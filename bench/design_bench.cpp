// Cost of the pad design: both pads once, and the parts the time goes into.
#include <benchmark/benchmark.h>

#include <cmath>

#include "design/hyperbolic.hpp"
#include "design/pad_design.hpp"
#include "state/design_state.hpp"

namespace {

using padcalc::DESIGNSTATE;
using padcalc::Extended;
using padcalc::Real;

DESIGNSTATE start_values() {
  DESIGNSTATE s;
  s.RS = 50.0_ext;
  s.RL = 600.0_ext;
  s.DB1 = 20.0_ext;
  return s;
}

// What every ordinary pass of the main loop does: the Pi pad, then the T pad.
void BM_DesignBothPads(benchmark::State& state) {
  DESIGNSTATE s = start_values();
  for (auto _ : state) {
    padcalc::COMPUTEPIRESISTORS(s);
    padcalc::COMPUTETRESISTORS(s);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_DesignBothPads);

void BM_DesignTPad(benchmark::State& state) {
  DESIGNSTATE s = start_values();
  for (auto _ : state) {
    padcalc::COMPUTETRESISTORS(s);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_DesignTPad);

void BM_DesignPiPad(benchmark::State& state) {
  DESIGNSTATE s = start_values();
  for (auto _ : state) {
    padcalc::COMPUTEPIRESISTORS(s);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_DesignPiPad);

// The parts: each design calls TANH twice, SINH once, INVERSECOSH once and ln three times
// (ln 10 for CF, the minimum loss, the mismatch loss).
void BM_Tanh(benchmark::State& state) {
  Real x = 2.302585093_ext;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(padcalc::TANH(x));
  }
}
BENCHMARK(BM_Tanh);

void BM_Sinh(benchmark::State& state) {
  Real x = 2.302585093_ext;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(padcalc::SINH(x));
  }
}
BENCHMARK(BM_Sinh);

void BM_InverseCosh(benchmark::State& state) {
  Real x = 3.464101615_ext;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(padcalc::INVERSECOSH(x));
  }
}
BENCHMARK(BM_InverseCosh);

void BM_ExtendedExp(benchmark::State& state) {
  Extended x = 2.302585093_ext;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(exp(x));
  }
}
BENCHMARK(BM_ExtendedExp);

void BM_ExtendedLog(benchmark::State& state) {
  Extended x = 10.0_ext;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(log(x));
  }
}
BENCHMARK(BM_ExtendedLog);

}  // namespace

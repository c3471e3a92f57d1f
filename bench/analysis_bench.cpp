// Cost of the network analysis: both networks once, attenuation and power shares.
#include <benchmark/benchmark.h>

#include "analysis/network_analysis.hpp"
#include "design/pad_design.hpp"
#include "state/design_state.hpp"

namespace {

using padcalc::DESIGNSTATE;

// The 50 to 600 ohm pads for 20 dB, with one resistor of each network changed as if typed.
DESIGNSTATE typed_networks() {
  DESIGNSTATE s;
  s.RS = 50.0_ext;
  s.RL = 600.0_ext;
  s.DB1 = 20.0_ext;
  padcalc::COMPUTEPIRESISTORS(s);
  padcalc::COMPUTETRESISTORS(s);
  s.R3 = 33.0_ext;
  s.RC = 820.0_ext;
  return s;
}

void BM_AnalyseBothNetworks(benchmark::State& state) {
  DESIGNSTATE s = typed_networks();
  for (auto _ : state) {
    padcalc::COMPUTETDECIBELS(s);
    padcalc::COMPUTEPOWERT(s);
    padcalc::COMPUTEPIDECIBELS(s);
    padcalc::COMPUTEPOWERPI(s);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_AnalyseBothNetworks);

// What every pass computes: the power shares of both networks.
void BM_PowerSharesBothNetworks(benchmark::State& state) {
  DESIGNSTATE s = typed_networks();
  for (auto _ : state) {
    padcalc::COMPUTEPOWERT(s);
    padcalc::COMPUTEPOWERPI(s);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_PowerSharesBothNetworks);

}  // namespace

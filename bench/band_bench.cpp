// Cost of designing one pad for a band (band_search.hpp): E24 values with two-part legs, three
// chip sizes, over a sweep of 201 points, through the engine as every face calls it. The
// symmetric 50-ohm T gangs its series arms (two resistors of their own); the 50-to-75-ohm Pi
// has three, and to 20 GHz no build reaches the top, so every build is at least tried. Target:
// well under a second each.
#include <benchmark/benchmark.h>

#include "padtool/door/door.hpp"

namespace {

padtool::Request band_request(const char* pad, const char* load, const char* loss,
                              const char* freq) {
  padtool::Request t;
  t.source = "50";
  t.load = load;
  t.loss = loss;
  t.pad = pad;
  t.series = "E24";
  // A new string: a literal assigned over the default "1" draws GCC 12's false -Wrestrict at -O3.
  t.legs = std::string("2");
  t.package = "0402,0603,0805";
  t.freq = freq;
  t.optimise = "band";
  return t;
}

void run_band(benchmark::State& state, const padtool::Request& request) {
  for (auto _ : state) {
    const padtool::Checked<padtool::Report> report = padtool::run_request(request);
    if (!report)
      state.SkipWithError(report.reason().c_str());
    benchmark::DoNotOptimize(report);
  }
}

void BM_BandSymmetricT10dBTo6GHz(benchmark::State& state) {
  run_band(state, band_request("t", "50", "10", "10MHz:6GHz"));
}
BENCHMARK(BM_BandSymmetricT10dBTo6GHz)->Unit(benchmark::kMillisecond);

void BM_BandPi50To75Ohm15dBTo20GHz(benchmark::State& state) {
  run_band(state, band_request("pi", "75", "15", "10MHz:20GHz"));
}
BENCHMARK(BM_BandPi50To75Ohm15dBTo20GHz)->Unit(benchmark::kMillisecond);

}  // namespace

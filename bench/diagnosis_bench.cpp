// A built pad's measurement diagnosed: a 1001-point two-port file of a 10 dB Pi of 0603 parts,
// one part 5 % high, read and fitted to its design, as padtool diagnose does it.
#include <benchmark/benchmark.h>

#include <vector>

#include "padtool/diagnosis/diagnosis.hpp"
#include "padtool/files/touchstone.hpp"
#include "padtool/measurement/touchstone_reading.hpp"
#include "padtool/pads/topology_table.hpp"
#include "padtool/rf/chip_package.hpp"
#include "padtool/rf/network_sweep.hpp"

namespace {

using namespace padtool;

static void BM_DiagnoseThousandPointFile(benchmark::State& state) {
  DiagnosisRequest request;
  request.pad = designed_network(*find_topology("pi"), padcalc::Real(50.0_ext),
                                 padcalc::Real(50.0_ext), padcalc::Real(10.0_ext));
  request.parasitics.assign(3, find_chip_package("0603")->typical);
  request.package = "0603";
  PadNetwork built = request.pad;
  built.resistors[1] = padcalc::Real(Extended(built.resistors[1]) * 1.05_ext);
  std::vector<Extended> hz;
  for (int i = 0; i < 1001; ++i)
    hz.push_back(Extended(50e3 + (300e6 - 50e3) * i / 1000.0));
  const std::vector<PartBuild> builds(3, PartBuild::kPart);
  const std::string file =
      touchstone_text(sweep_network(rf_network(built, builds, request.parasitics), hz), "bench");
  for (auto _ : state) {
    const auto measured = read_touchstone(file);
    benchmark::DoNotOptimize(diagnose(request, *measured));
  }
}
BENCHMARK(BM_DiagnoseThousandPointFile)->Unit(benchmark::kMillisecond);

}  // namespace

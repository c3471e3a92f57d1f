// Cost of padtool's searches: the standard value search for one pad (single values and legs of
// two parts) and the Monte Carlo of a tolerance, both through the calculator's own analysis;
// the tolerance of the largest splitter. Targets: well under 50 ms each. And the frequency
// sweep of both pads: well under 1 ms.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "padtool/cli/run.hpp"
#include "padtool/parts/monte_carlo.hpp"
#include "padtool/parts/standard_value_search.hpp"
#include "padtool/parts/tolerance_corners.hpp"
#include "padtool/network/nodal_evaluation.hpp"
#include "padtool/pads/splitter_pad.hpp"
#include "padtool/pads/topology_table.hpp"
#include "padtool/rf/chip_package.hpp"
#include "padtool/rf/pad_response.hpp"

namespace {

using padtool::Real;

padtool::PadNetwork designed_t_pad() {
  return padtool::designed_network(*padtool::find_topology("t"), Real(50.0_ext), Real(600.0_ext),
                                   Real(20.0_ext));
}

// The 50-ohm 10 dB T and Pi pads in E24 values with 0603 parasitics, swept over 1001
// frequencies from 1 MHz to 6 GHz: the grid, the S-parameters at every point and the summary
// against the DC figures. The figures of each point are worked out when they are written, so
// a second figure gives the sweep with all of them as well.
void sweep_both_pads(benchmark::State& state, bool with_point_figures) {
  std::vector<padtool::RfNetwork> pads;
  for (const char* key : {"t", "pi"}) {
    const padtool::PadNetwork exact = padtool::designed_network(
        *padtool::find_topology(key), Real(50.0_ext), Real(50.0_ext), Real(10.0_ext));
    const padtool::PadNetwork built =
        padtool::choose_standard_values(exact, {padtool::ESeries::kE24, 10.0_ext}).network;
    const std::vector<padtool::PartBuild> builds(built.resistors.size(), padtool::PartBuild::kPart);
    pads.push_back(padtool::rf_network(built, builds, padtool::find_chip_package("0603")->typical));
  }
  const padtool::FrequencyGrid grid{1e6_ext, 6e9_ext, 1001, padtool::GridSpacing::kLogarithmic};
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
        padtool::choose_standard_values(exact, {padtool::ESeries::kE96, 20.0_ext}));
}
BENCHMARK(BM_E96SearchOnePad)->Unit(benchmark::kMillisecond);

// The two-part search for one pad: the legs near each resistor and every combination of them.
// The finer the series, the more pairs lie in each octave; E192 is the most work.
void BM_LegSearchOnePad(benchmark::State& state) {
  const auto series = static_cast<padtool::ESeries>(state.range(0));
  const padtool::PadNetwork exact = designed_t_pad();
  for (auto _ : state)
    benchmark::DoNotOptimize(padtool::choose_standard_values(exact, {series, 20.0_ext, 2}));
  state.SetLabel(std::string(padtool::e_series_name(series)));
}
BENCHMARK(BM_LegSearchOnePad)
    ->Arg(static_cast<int>(padtool::ESeries::kE24))
    ->Arg(static_cast<int>(padtool::ESeries::kE192))
    ->Unit(benchmark::kMillisecond);

padtool::PadNetwork splitter_16_ways() {
  const padtool::Topology& splitter = padtool::splitter_topology(16);
  return padtool::designed_network(splitter, Real(50.0_ext), Real(50.0_ext),
                                   Real(padtool::splitter_loss_db(16)));
}

// The tolerance corners of the largest splitter, 17 arms.
void BM_SplitterCorners16Ways(benchmark::State& state) {
  const padtool::PadNetwork splitter = splitter_16_ways();
  for (auto _ : state)
    benchmark::DoNotOptimize(padtool::tolerance_corners(splitter, 0.01_ext));
}
BENCHMARK(BM_SplitterCorners16Ways)->Unit(benchmark::kMillisecond);

void BM_SplitterMonteCarlo16Ways(benchmark::State& state) {
  const padtool::PadNetwork splitter = splitter_16_ways();
  for (auto _ : state)
    benchmark::DoNotOptimize(padtool::monte_carlo(splitter, {0.01_ext, 10000, 1}));
}
BENCHMARK(BM_SplitterMonteCarlo16Ways)->Unit(benchmark::kMillisecond);

void BM_MonteCarlo10000Trials(benchmark::State& state) {
  const padtool::PadNetwork pad = designed_t_pad();
  for (auto _ : state)
    benchmark::DoNotOptimize(padtool::monte_carlo(pad, {0.01_ext, 10000, 1}));
}
BENCHMARK(BM_MonteCarlo10000Trials)->Unit(benchmark::kMillisecond);

void BM_ToleranceCorners(benchmark::State& state) {
  const padtool::PadNetwork pad = designed_t_pad();
  for (auto _ : state)
    benchmark::DoNotOptimize(padtool::tolerance_corners(pad, 0.01_ext));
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

// ---- The cost of a sweep's output -----------------------------------------------------------
// A 1001-point sweep of both pads written as CSV or JSON, against a plain design, each as a
// whole padtool process (start, run, write to /dev/null, exit): the processor time the child
// took, user and system, which a busy machine does not inflate as it does the wall clock.
// Target: the sweep's output at most 3 times the plain design.

const std::vector<std::string> kPlainDesign{"design", "--source", "50", "--load",
                                            "50",     "--loss",   "10"};

std::vector<std::string> sweep_1001(const char* format) {
  std::vector<std::string> args = kPlainDesign;
  args.insert(args.end(), {"--series", "E24", "--package", "0603", "--freq", "1MHz:6GHz",
                           "--points", "1001", "--format", format});
  return args;
}

// The child's processor time in seconds, or a negative figure when it could not run.
double process_seconds(const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(PADTOOL)};
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, PADTOOL, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0)
    return -1.0;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1.0;
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void whole_process(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    const double seconds = process_seconds(args);
    if (seconds < 0.0) {
      state.SkipWithError("padtool did not run");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_ProcessPlainDesign(benchmark::State& state) {
  whole_process(state, kPlainDesign);
}
BENCHMARK(BM_ProcessPlainDesign)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ProcessSweep1001BothPadsCsv(benchmark::State& state) {
  whole_process(state, sweep_1001("csv"));
}
BENCHMARK(BM_ProcessSweep1001BothPadsCsv)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ProcessSweep1001BothPadsJson(benchmark::State& state) {
  whole_process(state, sweep_1001("json"));
}
BENCHMARK(BM_ProcessSweep1001BothPadsJson)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same runs in this process, without its start: the report, its figures and the writer.
void in_process(benchmark::State& state, const std::vector<std::string>& args) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::istringstream in;
    std::ostringstream out, err;
    benchmark::DoNotOptimize(padtool::run_padtool(args, in, out, err));
    bytes = out.str().size();
  }
  state.SetLabel(std::to_string(bytes) + " bytes");
}

void BM_RunSweep1001BothPadsCsv(benchmark::State& state) {
  in_process(state, sweep_1001("csv"));
}
BENCHMARK(BM_RunSweep1001BothPadsCsv)->Unit(benchmark::kMillisecond);

void BM_RunSweep1001BothPadsJson(benchmark::State& state) {
  in_process(state, sweep_1001("json"));
}
BENCHMARK(BM_RunSweep1001BothPadsJson)->Unit(benchmark::kMillisecond);

// The number formatting on its own: the 28,028 numbers of that CSV (1001 rows of 28 figures),
// as the shortest digits that read back (fmt, as the CSV writer writes them; and the C++
// library's to_chars) and, for comparison, as printf's 17 significant digits.
std::vector<double> sweep_like_numbers() {
  std::vector<double> numbers;
  for (int i = 0; i < 1001 * 28; ++i)
    numbers.push_back(std::sin(i * 0.37) * std::pow(10.0, i % 7 - 3));
  return numbers;
}

void BM_FormatNumbersFmt(benchmark::State& state) {
  const std::vector<double> numbers = sweep_like_numbers();
  std::string text;
  for (auto _ : state) {
    text.clear();
    for (const double x : numbers) {
      fmt::format_to(std::back_inserter(text), "{}", x);
      text += ',';
    }
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_FormatNumbersFmt)->Unit(benchmark::kMicrosecond);

void BM_FormatNumbersToChars(benchmark::State& state) {
  const std::vector<double> numbers = sweep_like_numbers();
  std::string text;
  for (auto _ : state) {
    text.clear();
    char digits[32];
    for (const double x : numbers) {
      text.append(digits, std::to_chars(digits, digits + sizeof digits, x).ptr);
      text += ',';
    }
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_FormatNumbersToChars)->Unit(benchmark::kMicrosecond);

void BM_FormatNumbersPrintf17(benchmark::State& state) {
  const std::vector<double> numbers = sweep_like_numbers();
  std::string text;
  for (auto _ : state) {
    text.clear();
    char digits[32];
    for (const double x : numbers) {
      text.append(digits,
                  static_cast<std::size_t>(std::snprintf(digits, sizeof digits, "%.17g", x)));
      text += ',';
    }
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_FormatNumbersPrintf17)->Unit(benchmark::kMicrosecond);

}  // namespace

// What starting padcalc costs the user: the time from starting the process to the introduction
// page standing on the terminal, and the peak resident memory of a whole session. The real
// executable runs in a pseudo-terminal (xterm-256color, 80x25) read by a terminal emulator,
// exactly as the end-to-end tests run it.
//
// Each benchmark reports the median of its runs (the start-up time also its fastest and slowest
// run): a machine shared with other work shows outliers that a mean would smear over all runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "pty_harness.hpp"

namespace {

using padcalc::testing::PtySession;
using Clock = std::chrono::steady_clock;

// The prompt is the last row of the introduction page that a frame draws.
constexpr const char* kIntroductionPrompt = " E(nter data now)  or  Q(uit program) ....";
constexpr const char* kBanner = "padcalc";

double median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const std::size_t middle = samples.size() / 2;
  return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2.0;
}

void quit(PtySession& session) {
  session.send("Q");
  if (session.wait_exit() != 0)
    throw std::runtime_error("padcalc did not quit with status 0");
}

// From just before the process is started (fork, exec, loading, locale and terminal set-up)
// until the emulated terminal shows the whole introduction page: what the user waits for.
void BM_StartToIntroductionPage(benchmark::State& state) {
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    PtySession session(PADCALC);
    const bool shown = session.wait_until([&] {
      return session.row_text(25).starts_with(kIntroductionPrompt) &&
             session.row_text(1).find(kBanner) != std::string::npos;
    });
    const std::chrono::duration<double> taken = Clock::now() - start;
    if (!shown) {
      state.SkipWithError("the introduction page did not appear");
      return;
    }
    state.SetIterationTime(taken.count());
    milliseconds.push_back(taken.count() * 1000.0);
    state.PauseTiming();
    quit(session);
    state.ResumeTiming();
  }
  state.counters["median_ms"] = median(milliseconds);
  state.counters["fastest_ms"] = *std::min_element(milliseconds.begin(), milliseconds.end());
  state.counters["slowest_ms"] = *std::max_element(milliseconds.begin(), milliseconds.end());
}
BENCHMARK(BM_StartToIntroductionPage)
    ->Iterations(41)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Peak resident memory (the kernel's high-water mark of the process) of a session that uses
// every kind of pass: start values, the 0.03 dB steps, the minimum-loss pad, a typed T and a
// typed Pi resistor, the introduction page again and a second design, then Q.
void BM_SessionPeakMemory(benchmark::State& state) {
  struct Step {
    const char* keys;
    const char* shows;  // text on the screen once the step is done
  };
  const Step steps[] = {
      {"E50\r600\r20\r", "   20.000"},
      {"9", "   19.970"},
      {"0", "   20.000"},
      {"G", "Above values apply to the minimum loss"},
      {"333\r", "   18.550"},
      {"C68\r", "   12.097"},
      {"I", kIntroductionPrompt},
      {"E75 300 6\r", "    6.000"},
  };
  std::vector<double> kilobytes;
  for (auto _ : state) {
    PtySession session(PADCALC);
    if (!session.wait_for_text(kIntroductionPrompt)) {
      state.SkipWithError("the introduction page did not appear");
      return;
    }
    for (const Step& step : steps) {
      session.send(step.keys);
      if (!session.wait_for_text(step.shows)) {
        state.SkipWithError((std::string("no \"") + step.shows + "\" after the keys").c_str());
        return;
      }
    }
    quit(session);
    kilobytes.push_back(static_cast<double>(session.resource_usage().ru_maxrss));
  }
  state.counters["peak_rss_kB"] = median(kilobytes);
}
BENCHMARK(BM_SessionPeakMemory)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace

// Cost of the screen texts, the results display and one value entry in the screen model, with
// no terminal: what a pass spends drawing the output area, what the introduction page costs,
// and one typed value from the blanked help lines to the echo.
#include <benchmark/benchmark.h>

#include <string>

#include "console/console.hpp"
#include "console/console_device.hpp"
#include "entry/value_entry.hpp"
#include "screen/fixed_texts.hpp"
#include "screen/results_display.hpp"
#include "state/design_state.hpp"

namespace {

// Keys from a fixed line played again and again.
class RepeatingKeys : public padcalc::ConsoleDevice {
 public:
  explicit RepeatingKeys(std::string keys) : keys_(std::move(keys)) {}
  int wait_key(const padcalc::ScreenBuffer&) override {
    const char key = keys_[next_];
    next_ = (next_ + 1) % keys_.size();
    return static_cast<unsigned char>(key);
  }

 private:
  std::string keys_;
  std::size_t next_ = 0;
};

// The 50 ohm to 600 ohm 20 dB pads with their power shares.
padcalc::DESIGNSTATE designed_state() {
  padcalc::DESIGNSTATE state;
  state.R1 = 16.02_ext;
  state.R2 = 577.13_ext;
  state.R3 = 34.99_ext;
  state.RA = 51.98_ext;
  state.RB = 1872.76_ext;
  state.RC = 857.37_ext;
  state.P1 = 32.04_ext;
  state.P2 = 0.96_ext;
  state.P3 = 66.0_ext;
  state.PA = 96.19_ext;
  state.PB = 0.32_ext;
  state.PC = 2.49_ext;
  state.DBMINLOSS = 16.626_ext;
  state.DBMISMATCH = 5.466_ext;
  state.CHOICE = 'G';
  return state;
}

// The redraw of every pass: output area cleared, schematic and footer, then the 14 results.
void BM_RedrawOutputArea(benchmark::State& state) {
  RepeatingKeys keys("4");
  padcalc::Console console(keys);
  const padcalc::DESIGNSTATE design = designed_state();
  for (auto _ : state) {
    padcalc::OUTPUTSCREENTEXT(console);
    padcalc::DISPLAYRESISTORVALUES(console, design);
    benchmark::DoNotOptimize(console.screen().at(6, 9));
  }
}
BENCHMARK(BM_RedrawOutputArea);

// The introduction page, all 25 rows.
void BM_IntroductionPage(benchmark::State& state) {
  RepeatingKeys keys("E");
  padcalc::Console console(keys);
  for (auto _ : state) {
    padcalc::INTRODUCTION(console);
    benchmark::DoNotOptimize(console.screen().at(1, 25));
  }
}
BENCHMARK(BM_IntroductionPage);

// One typed resistor: help lines blanked, prompt, four keys with their echo, limits, echo.
void BM_EnterOneResistor(benchmark::State& state) {
  RepeatingKeys keys("470\r");
  padcalc::Console console(keys);
  padcalc::DESIGNSTATE design = designed_state();
  for (auto _ : state) {
    padcalc::ENTERR1(console, design);
    benchmark::DoNotOptimize(design.R1);
  }
}
BENCHMARK(BM_EnterOneResistor);

}  // namespace

// Cost of one whole pass of the main loop: the command key's action, the clamp, the recompute
// (both pads designed, or one network analysed and the other pad designed for its attenuation),
// the power shares of both networks, the redraw of the output area, the attenuation and the help
// lines into the screen model, up to the next key wait. The program runs on the 50 ohm to 600
// ohm 20 dB design; a device plays a short cycle of keys for as long as the benchmark wants
// iterations, one iteration from one command key wait to the next.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/console_device.hpp"
#include "control/program.hpp"

namespace {

constexpr std::string_view kStartValues = "E50 600 20\r";

class LoopingDevice : public padcalc::ConsoleDevice {
 public:
  /// Plays `start` once, then the `steps` in turn, again and again. Each step begins with a
  /// command key; when it is due, one benchmark iteration ends and the next begins.
  LoopingDevice(benchmark::State& state, std::string_view start,
                std::initializer_list<std::string_view> steps)
      : state_(state), start_(start), steps_(steps.begin(), steps.end()) {}

  int wait_key(const padcalc::ScreenBuffer&) override {
    if (start_position_ < start_.size())
      return static_cast<unsigned char>(start_[start_position_++]);
    const std::string& step = steps_[step_];
    if (key_ == 0 && !state_.KeepRunning())
      return kEndOfInput;
    const char key = step[key_++];
    if (key_ == step.size()) {
      key_ = 0;
      step_ = (step_ + 1) % steps_.size();
    }
    return static_cast<unsigned char>(key);
  }

 private:
  benchmark::State& state_;
  std::string start_;
  std::vector<std::string> steps_;
  std::size_t start_position_ = 0;
  std::size_t step_ = 0;
  std::size_t key_ = 0;
};

void run_passes(benchmark::State& state, std::initializer_list<std::string_view> steps) {
  LoopingDevice device(state, kStartValues, steps);
  padcalc::Program program(device);
  if (program.run() != 0)
    state.SkipWithError("the program did not end at the end of its keys");
}

// Key 4: both pads designed for the same attenuation, the Pi pad first.
void BM_PassDesignBoth(benchmark::State& state) {
  run_passes(state, {"4"});
}
BENCHMARK(BM_PassDesignBoth);

// Keys 9 and 0 in turn: the attenuation steps down and up by 0.03 dB, both pads designed.
void BM_PassAttenuationSteps(benchmark::State& state) {
  run_passes(state, {"9", "0"});
}
BENCHMARK(BM_PassAttenuationSteps);

// Key 1 and a typed R1 of 25 ohms: the entry (prompt, three typed keys, echo), then the pass
// that analyses the T network as typed and designs the Pi pad for its attenuation.
void BM_PassAfterTypedR1(benchmark::State& state) {
  run_passes(state, {"125\r"});
}
BENCHMARK(BM_PassAfterTypedR1);

// Key C and a typed Rc of 100 ohms: the Pi network analysed, the T pad designed for it.
void BM_PassAfterTypedRc(benchmark::State& state) {
  run_passes(state, {"C100\r"});
}
BENCHMARK(BM_PassAfterTypedRc);

}  // namespace

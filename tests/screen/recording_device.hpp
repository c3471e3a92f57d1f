#pragma once
// A scripted device that keeps the screen of every key wait, so a test can look at the screen
// before any key of the script is taken.

#include <vector>

#include "tests/support/scripted_device.hpp"

namespace padcalc::testing {

class RecordingDevice : public ScriptedDevice {
 public:
  using ScriptedDevice::ScriptedDevice;

  int wait_key(const ScreenBuffer& screen) override {
    frames_.push_back(screen);
    return ScriptedDevice::wait_key(screen);
  }

  /// The screen at key wait `index` (0 for the first): shown before script key `index` is read.
  const ScreenBuffer& frame(std::size_t index) const { return frames_.at(index); }
  std::size_t frame_count() const { return frames_.size(); }

 private:
  std::vector<ScreenBuffer> frames_;
};

}  // namespace padcalc::testing

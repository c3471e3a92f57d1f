#pragma once
// A console device that plays a key script and checks the program at every key wait: the state
// holds only finite stored reals, no "nan" or "inf" is shown, the screen has one of the three
// shapes of a key wait with its fixed texts in place, and each key led where it must (an ignored
// key to the same wait and the same screen, 9 to another command wait, I to the introduction).
// At the first problem it stops delivering keys, so the program ends there.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/console_device.hpp"
#include "control/program.hpp"
#include "session/layout_checks.hpp"
#include "session/random_keys.hpp"
#include "session/watchdog.hpp"

namespace padcalc::session {

class CheckingDevice : public ConsoleDevice {
 public:
  /// `introduction` is the introduction page as it must look at each of its key waits.
  CheckingDevice(const KeyScript& script, const ScreenBuffer& introduction, Watchdog* watchdog)
      : script_(script), introduction_(introduction), watchdog_(watchdog) {}

  /// The program whose state is checked; set before it runs.
  void watch(const Program& program) { program_ = &program; }

  int wait_key(const ScreenBuffer& screen) override;
  void discard_pending_keys() override { position_ = script_.keys.size(); }

  /// Checks how the run ended, given the status it returned.
  void check_end(int status);

  /// The first problem found, empty while there is none.
  const std::string& failure() const { return failure_; }
  /// Where it was found: key waits reached, keys delivered, the screen at that moment.
  int waits() const { return waits_; }
  std::size_t keys_delivered() const { return position_; }
  const ScreenBuffer& failure_screen() const { return failure_screen_; }
  /// A digest of every screen met at a key wait (characters and colours), to compare two builds.
  std::uint64_t screens_digest() const { return digest_; }
  /// Key waits reached, by kind (introduction, command, entry).
  const std::array<int, 3>& waits_by_kind() const { return waits_by_kind_; }

 private:
  enum class Delivered { kNothing, kKey, kBreak, kEnd };

  std::string check(const ScreenBuffer& screen, WaitKind kind);
  std::string check_step(const ScreenBuffer& screen, WaitKind kind) const;
  int deliver();
  void fail(std::string problem, const ScreenBuffer& screen);

  KeyScript script_;
  const ScreenBuffer& introduction_;
  Watchdog* watchdog_;
  const Program* program_ = nullptr;

  std::size_t position_ = 0;
  int waits_ = 0;
  std::array<int, 3> waits_by_kind_{};
  PanelWraps wraps_;  // since the input panel was last drawn

  Delivered delivered_ = Delivered::kNothing;
  int last_key_ = 0;
  WaitKind last_kind_ = WaitKind::kIntroduction;
  ScreenBuffer last_screen_;

  std::string failure_;
  ScreenBuffer failure_screen_;
  std::uint64_t digest_ = 14695981039346656037ull;  // FNV-1a
};

}  // namespace padcalc::session

#pragma once
// The platform side of the console: where keys come from and where the screen is shown.
// A terminal backend, the headless (piped) backend and the scripted test device implement it.

#include "console/screen_buffer.hpp"

namespace padcalc {

class ConsoleDevice {
 public:
  /// Returned by wait_key when the user pressed the break key (Ctrl-C).
  static constexpr int kBreakKey = -1;
  /// Returned by wait_key when no key will ever come again (the piped input has ended).
  static constexpr int kEndOfInput = -2;

  virtual ~ConsoleDevice() = default;

  /// Shows `screen` (a device with a display brings it up to date only here, so a half-drawn
  /// screen is never seen), then waits for one key and returns its character code 0..255, or
  /// kBreakKey, or kEndOfInput. Keys typed earlier come first, in order.
  virtual int wait_key(const ScreenBuffer& screen) = 0;

  /// Drops every key typed but not yet read (the break key does this).
  virtual void discard_pending_keys() {}

  /// Sounds the bell, where the device has one.
  virtual void bell() {}
};

}  // namespace padcalc

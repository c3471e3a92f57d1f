#pragma once
// A console device for tests: keys come from a script, the screen is only remembered.

#include <cstddef>
#include <string>
#include <string_view>

#include "console/console_device.hpp"

namespace padcalc::testing {

class ScriptedDevice : public ConsoleDevice {
 public:
  ScriptedDevice() = default;
  explicit ScriptedDevice(std::string_view keys) : keys_(keys) {}

  /// Appends keys to the script (type-ahead).
  void type(std::string_view keys) { keys_ += keys; }
  /// Appends the break key to the script.
  void type_break() { breaks_at_ = keys_.size(); }

  int wait_key(const ScreenBuffer& screen) override {
    ++waits_;
    last_frame_ = screen;
    if (breaks_at_ == pos_)
      return kBreakKey;
    if (pos_ >= keys_.size())
      return kEndOfInput;
    return static_cast<unsigned char>(keys_[pos_++]);
  }
  void discard_pending_keys() override { pos_ = keys_.size(); }
  void bell() override { ++bells_; }

  /// Number of key waits so far, and the screen as it stood at the last one.
  int waits() const { return waits_; }
  const ScreenBuffer& last_frame() const { return last_frame_; }
  int bells() const { return bells_; }
  /// Keys of the script not read yet.
  std::size_t pending() const { return keys_.size() - pos_; }

 private:
  std::string keys_;
  std::size_t pos_ = 0;
  std::size_t breaks_at_ = std::string::npos;
  int waits_ = 0;
  int bells_ = 0;
  ScreenBuffer last_frame_;
};

/// Row `row` (1..25) of the screen as its code page 437 bytes, 80 characters.
inline std::string row_text(const ScreenBuffer& screen, int row) {
  std::string text;
  for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
    text.push_back(static_cast<char>(screen.at(column, row).ch));
  }
  return text;
}

/// Row `row` with its trailing blanks removed.
inline std::string row_trimmed(const ScreenBuffer& screen, int row) {
  std::string text = row_text(screen, row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace padcalc::testing

#pragma once
// The device when standard input is not a terminal: nothing is drawn, keys are the bytes of the
// input one at a time, and the final screen is printed as text. This is how a calculation is
// scripted:   printf 'E50 600 20\n' | padcalc

#include <array>
#include <cstddef>
#include <cstdio>

#include "terminal/terminal_device.hpp"

namespace padcalc {

class HeadlessDevice final : public TerminalDevice {
 public:
  /// Keys are read from file descriptor `input`; the final screen is written to `output`.
  HeadlessDevice(int input, std::FILE* output) : input_(input), output_(output) {}

  /// The next byte of the input as a key: a line feed, a carriage return, or a carriage return
  /// followed by a line feed is one Enter (13); Ctrl-C (3) is the break key; every other byte is
  /// its own code. At the end of the input: kEndOfInput, from then on.
  int wait_key(const ScreenBuffer& screen) override;

 protected:
  /// Prints the 25 rows of `screen` (UTF-8, trailing blanks removed) and returns `status`, or 0
  /// when the program ended because the input did.
  int finish(const ScreenBuffer& screen, int status) override;
  void restore() override {}

 private:
  int next_byte();  // -1 at the end of the input

  int input_;
  std::FILE* output_;
  std::array<unsigned char, 4096> buffer_{};
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  bool after_return_ = false;
  bool ended_ = false;
};

}  // namespace padcalc

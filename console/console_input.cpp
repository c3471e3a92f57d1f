// Keys and line input.
//
// Keys come from the device one code at a time, type-ahead first. Numbers are read from a
// pending line: when it is used up the line editor reads a new one. Codes of 32 or less separate
// numbers, so several numbers typed on one line answer several reads in turn, and whatever
// follows the last number read stays pending for the next read. Command keys are read with
// READKEY and never touch the pending line.
#include "console/console.hpp"
#include "console/control_codes.hpp"
#include "numeric/number_reading.hpp"

namespace padcalc {

namespace {
constexpr unsigned char kFirstPrintable = 32;
constexpr std::size_t kMaxLineLength = 126;

bool is_separator(char c) {
  return static_cast<unsigned char>(c) <= kFirstPrintable;
}
}  // namespace

unsigned char Console::READKEY() {
  const int key = device_.wait_key(screen_);
  if (key == ConsoleDevice::kBreakKey)
    break_program();
  if (key == ConsoleDevice::kEndOfInput)
    end_program(0);
  return static_cast<unsigned char>(key);
}

void Console::break_program() {
  device_.discard_pending_keys();
  line_.clear();
  line_pos_ = 0;
  write("^C");
  write_line_end();
  end_program(255);
}

// The line editor. Printable codes are appended (up to 126) and echoed; Backspace erases the
// last one on the screen with backspace, blank, backspace; Escape erases the whole line the same
// way; Enter echoes a line end and ends the line. Other control codes are ignored.
void Console::read_line() {
  std::string line;
  for (;;) {
    const unsigned char key = READKEY();
    if (key == kCarriageReturn) {
      write_line_end();
      line += "\r\n";
      break;
    }
    if (key == kBackspace || key == kEscape) {
      const std::size_t erase = key == kBackspace ? 1 : line.size();
      for (std::size_t i = 0; i < erase && !line.empty(); ++i) {
        line.pop_back();
        write("\b \b");
      }
      continue;
    }
    if (key >= kFirstPrintable && line.size() < kMaxLineLength) {
      line.push_back(static_cast<char>(key));
      put(key);
    }
  }
  line_ = std::move(line);
  line_pos_ = 0;
}

Extended Console::read_real() {
  for (;;) {
    while (line_pos_ < line_.size() && is_separator(line_[line_pos_]))
      ++line_pos_;
    if (line_pos_ < line_.size())
      break;
    read_line();
  }
  const std::size_t start = line_pos_;
  while (line_pos_ < line_.size() && !is_separator(line_[line_pos_]))
    ++line_pos_;
  const auto value = parse_number(std::string_view(line_).substr(start, line_pos_ - start));
  if (!value) {
    input_error_ = kInvalidNumericFormat;
    return 0.0_ext;
  }
  return *value;
}

int Console::input_result() {
  const int result = input_error_;
  input_error_ = 0;
  return result;
}

}  // namespace padcalc

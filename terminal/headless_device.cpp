/*
 * Reads keys from a plain input descriptor through a 4096-byte buffer, turning line ends into
 * Enter and Ctrl-C into the break key, and prints the final screen as text. Once the input ends,
 * ended_ makes every later wait return kEndOfInput and makes finish() return 0.
 */
#include "terminal/headless_device.hpp"

#include <unistd.h>

#include <cerrno>

#include "console/control_codes.hpp"
#include "terminal/screen_dump.hpp"

namespace padcalc {

namespace {
constexpr int kCtrlC = 3;
}  // namespace

int HeadlessDevice::wait_key(const ScreenBuffer&) {
  for (;;) {
    const int byte = next_byte();
    if (byte < 0) {
      ended_ = true;
      return kEndOfInput;
    }
    // For a "\r\n" pair, the carriage return already gave Enter and set after_return_, so the line
    // feed after it is skipped instead of giving a second Enter.
    const bool line_feed_of_pair = after_return_ && byte == kLineFeed;
    after_return_ = byte == kCarriageReturn;
    if (line_feed_of_pair)
      continue;
    if (byte == kLineFeed)
      return kCarriageReturn;
    if (byte == kCtrlC)
      return kBreakKey;
    return byte;
  }
}

int HeadlessDevice::next_byte() {
  while (next_ == filled_) {
    if (ended_)
      return -1;
    const ssize_t got = read(input_, buffer_.data(), buffer_.size());
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      return -1;  // a read error ends the input like its end does
    next_ = 0;
    filled_ = static_cast<std::size_t>(got);
  }
  return buffer_[next_++];
}

int HeadlessDevice::finish(const ScreenBuffer& screen, int status) {
  const std::string text = screen_dump(screen);
  std::fwrite(text.data(), 1, text.size(), output_);
  std::fflush(output_);
  return ended_ ? 0 : status;
}

}  // namespace padcalc

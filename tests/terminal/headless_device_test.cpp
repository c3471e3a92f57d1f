/*
 * Tests a headless device that takes keys from a pipe and prints the final screen into a file.
 * Each test writes its whole input into a pipe and closes the write end before building the
 * device, so once the bytes run out, reads meet end of input. all_keys gathers keys up to that
 * end, and printed reads back what run wrote.
 */
#include "terminal/headless_device.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace padcalc {
namespace {

// A headless device reading `input` from a pipe and printing into a memory file.
class HeadlessDeviceTest : public ::testing::Test {
 protected:
  void start(const std::string& input) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_EQ(write(ends[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    // With the write end closed, the device sees end of input right after the last byte instead of
    // waiting for more.
    close(ends[1]);
    input_ = ends[0];
    output_ = std::tmpfile();
    ASSERT_NE(output_, nullptr);
    device_.emplace(input_, output_);
  }
  void TearDown() override {
    if (input_ >= 0)
      close(input_);
    if (output_ != nullptr)
      std::fclose(output_);
  }
  std::vector<int> all_keys() {
    std::vector<int> keys;
    // The cap of 100 stops a device that never reports end of input from looping forever.
    for (int i = 0; i < 100; ++i) {
      keys.push_back(device_->wait_key(screen_));
      if (keys.back() == ConsoleDevice::kEndOfInput)
        break;
    }
    return keys;
  }
  std::string printed() {
    // The device's writes leave the file position at the end, so reading starts over from the top.
    std::rewind(output_);
    std::string text;
    for (int c; (c = std::fgetc(output_)) != EOF;)
      text.push_back(static_cast<char>(c));
    return text;
  }

  int input_ = -1;
  std::FILE* output_ = nullptr;
  ScreenBuffer screen_;
  std::optional<HeadlessDevice> device_;
};

TEST_F(HeadlessDeviceTest, EachLineEndIsOneEnter) {
  // A CR-LF pair counts once, so "d\r\r\n\n" gives d, then three Enters: a lone CR, a pair, a lone
  // LF.
  start("a\nb\r\nc\rd\r\r\n\n");
  const int end = ConsoleDevice::kEndOfInput;
  EXPECT_EQ(all_keys(), (std::vector<int>{'a', 13, 'b', 13, 'c', 13, 'd', 13, 13, 13, end}));
}

TEST_F(HeadlessDeviceTest, BytesPassAsTheyAreAndCtrlCBreaks) {
  start("\x1b[A\x7f\xdd\x03x");
  EXPECT_EQ(all_keys(), (std::vector<int>{27, '[', 'A', 127, 221, ConsoleDevice::kBreakKey, 'x',
                                          ConsoleDevice::kEndOfInput}));
}

TEST_F(HeadlessDeviceTest, EndOfInputStaysEnded) {
  start("");
  EXPECT_EQ(device_->wait_key(screen_), ConsoleDevice::kEndOfInput);
  EXPECT_EQ(device_->wait_key(screen_), ConsoleDevice::kEndOfInput);
}

TEST_F(HeadlessDeviceTest, PrintsTheFinalScreenAndDecidesTheStatus) {
  struct Case {
    const char* input;
    int status_of_session;
    int exit_status;
  };
  // The session reads one key; it ends with its own status unless the input ran out first.
  const Case cases[] = {{"q", 0, 0}, {"\x03", 255, 255}, {"", 7, 0}};
  for (const Case& c : cases) {
    start(c.input);
    const int status = device_->run([&](ConsoleDevice& keys) {
      ScreenBuffer screen;
      screen.at(1, 1).ch = 221;
      keys.wait_key(screen);
      return SessionEnd{c.status_of_session, screen};
    });
    EXPECT_EQ(status, c.exit_status) << "input \"" << c.input << "\"";
    // Byte 221 prints as its UTF-8 glyph; the blanks after it are not printed, and 24 empty lines
    // follow for the other rows.
    EXPECT_EQ(printed(), "\xE2\x96\x8C\n" + std::string(24, '\n'));
    // Each case closes its own pipe and file; clearing the members keeps the fixture's own
    // TearDown from closing them twice.
    TearDown();
    input_ = -1;
    output_ = nullptr;
  }
}

TEST_F(HeadlessDeviceTest, AFailureIsReportedWithStatusOne) {
  start("");
  testing::internal::CaptureStderr();
  const int status = device_->run(
      [](ConsoleDevice&) -> SessionEnd { throw std::runtime_error("no memory for the pads"); });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "padcalc: no memory for the pads\n");
  EXPECT_EQ(status, 1);
  // A thrown failure prints no screen; only the error line goes to standard error.
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace padcalc

// What showing the screen costs on a terminal: bytes sent for the first frame of the working
// screen and for a frame in which a dozen short values changed, and the time to present a
// frame. The frames are those of a real session; they are shown through the curses backend on
// a pseudo-terminal (xterm-256color, 80x25) whose other side counts the bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/program.hpp"
#include "terminal/curses_screen.hpp"

namespace {

using padcalc::ConsoleDevice;
using padcalc::CursesScreen;
using padcalc::ScreenBuffer;

// Plays `keys` to a real program and keeps the screen of every key wait.
class RecordingDevice : public ConsoleDevice {
 public:
  explicit RecordingDevice(std::string keys) : keys_(std::move(keys)) {}
  int wait_key(const ScreenBuffer& screen) override {
    frames.push_back(screen);
    if (next_ == keys_.size())
      return kEndOfInput;
    return static_cast<unsigned char>(keys_[next_++]);
  }
  std::vector<ScreenBuffer> frames;

 private:
  std::string keys_;
  std::size_t next_ = 0;
};

// The first frame of the working screen (the first command key wait) and the frame after key
// 9, which lowers the attenuation by 0.03 dB: the six resistors, six power shares and the
// attenuation change.
struct SessionFrames {
  ScreenBuffer working;
  ScreenBuffer stepped;
};

const SessionFrames& session_frames() {
  static const SessionFrames frames = [] {
    RecordingDevice device("E50\r600\r20\r9");
    padcalc::Program program(device);
    program.run();
    const std::size_t count = device.frames.size();
    return SessionFrames{device.frames[count - 2], device.frames[count - 1]};
  }();
  return frames;
}

// The working screen with every digit of the output area (rows 6 to 22) changed: all values
// of the pads replaced at once, the most a single key can change there.
ScreenBuffer every_output_digit_changed(const ScreenBuffer& frame) {
  ScreenBuffer changed = frame;
  for (int row = 6; row <= 22; ++row) {
    for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
      std::uint8_t& ch = changed.at(column, row).ch;
      if (ch >= '0' && ch <= '9')
        ch = static_cast<std::uint8_t>('0' + (ch - '0' + 1) % 10);
    }
  }
  return changed;
}

int changed_cells(const ScreenBuffer& a, const ScreenBuffer& b) {
  int changed = 0;
  for (int row = 1; row <= ScreenBuffer::kRows; ++row) {
    for (int column = 1; column <= ScreenBuffer::kColumns; ++column)
      changed += a.at(column, row) == b.at(column, row) ? 0 : 1;
  }
  return changed;
}

// A pseudo-terminal of 80x25 with curses on one side and a byte counter on the other.
class CountingTerminal {
 public:
  CountingTerminal() {
    winsize size{};
    size.ws_row = ScreenBuffer::kRows;
    size.ws_col = ScreenBuffer::kColumns;
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0)
      throw std::runtime_error("openpty failed");
    fcntl(master_, F_SETFL, O_NONBLOCK);
    out_ = fdopen(slave, "w");
    in_ = fdopen(dup(slave), "r");
    std::string error;
    screen_ = CursesScreen::open(out_, in_, "xterm-256color", error);
    if (screen_ == nullptr)
      throw std::runtime_error(error);
  }
  ~CountingTerminal() {
    screen_->restore();
    take_bytes(std::chrono::milliseconds(0));
    std::fclose(out_);
    std::fclose(in_);
    close(master_);
  }
  CursesScreen& screen() { return *screen_; }

  /// Bytes arrived since the last call; waits until none have come for `quiet`.
  std::size_t take_bytes(std::chrono::milliseconds quiet) {
    std::size_t total = 0;
    std::array<char, 65536> chunk{};
    for (;;) {
      pollfd watched{master_, POLLIN, 0};
      if (poll(&watched, 1, static_cast<int>(quiet.count())) <= 0)
        return total;
      const ssize_t got = read(master_, chunk.data(), chunk.size());
      if (got <= 0)
        return total;
      total += static_cast<std::size_t>(got);
    }
  }

 private:
  int master_ = -1;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  std::unique_ptr<CursesScreen> screen_;
};

constexpr std::chrono::milliseconds kQuiet{30};

// Everything sent to a fresh terminal up to and including the first frame of the working
// screen (alternate screen, clearing, every cell with its colours).
void BM_FirstFrameBytes(benchmark::State& state) {
  const SessionFrames& frames = session_frames();
  std::size_t bytes = 0;
  for (auto _ : state) {
    CountingTerminal terminal;
    terminal.screen().present(frames.working);
    bytes = terminal.take_bytes(kQuiet);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FirstFrameBytes)->Iterations(3)->Unit(benchmark::kMillisecond);

// The frame after key 9 on a terminal that shows the working screen: only the changed values.
void BM_DozenValuesChangedBytes(benchmark::State& state) {
  const SessionFrames& frames = session_frames();
  std::size_t bytes = 0;
  for (auto _ : state) {
    CountingTerminal terminal;
    terminal.screen().present(frames.working);
    terminal.take_bytes(kQuiet);
    terminal.screen().present(frames.stepped);
    bytes = terminal.take_bytes(kQuiet);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["changed_cells"] = changed_cells(frames.working, frames.stepped);
}
BENCHMARK(BM_DozenValuesChangedBytes)->Iterations(3)->Unit(benchmark::kMillisecond);

// The same with every digit of the output area changed.
void BM_AllOutputDigitsChangedBytes(benchmark::State& state) {
  const SessionFrames& frames = session_frames();
  const ScreenBuffer changed = every_output_digit_changed(frames.working);
  std::size_t bytes = 0;
  for (auto _ : state) {
    CountingTerminal terminal;
    terminal.screen().present(frames.working);
    terminal.take_bytes(kQuiet);
    terminal.screen().present(changed);
    bytes = terminal.take_bytes(kQuiet);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["changed_cells"] = changed_cells(frames.working, changed);
}
BENCHMARK(BM_AllOutputDigitsChangedBytes)->Iterations(3)->Unit(benchmark::kMillisecond);

// Time to present a frame with a dozen changed values (alternating between the two frames),
// including the curses comparison and the write to the terminal.
void BM_PresentChangedFrame(benchmark::State& state) {
  const SessionFrames& frames = session_frames();
  CountingTerminal terminal;
  terminal.screen().present(frames.working);
  terminal.take_bytes(kQuiet);
  bool flip = false;
  std::size_t bytes = 0;
  for (auto _ : state) {
    terminal.screen().present(flip ? frames.working : frames.stepped);
    flip = !flip;
    state.PauseTiming();
    bytes += terminal.take_bytes(std::chrono::milliseconds(0));
    state.ResumeTiming();
  }
  bytes += terminal.take_bytes(kQuiet);
  state.counters["bytes_per_frame"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PresentChangedFrame)->Unit(benchmark::kMicrosecond);

// Time to present a frame identical to the one shown (a key wait with nothing redrawn).
void BM_PresentUnchangedFrame(benchmark::State& state) {
  const SessionFrames& frames = session_frames();
  CountingTerminal terminal;
  terminal.screen().present(frames.working);
  terminal.take_bytes(kQuiet);
  for (auto _ : state)
    terminal.screen().present(frames.working);
  state.counters["bytes"] = static_cast<double>(terminal.take_bytes(kQuiet));
}
BENCHMARK(BM_PresentUnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

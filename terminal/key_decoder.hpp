#pragma once
// Turns the bytes a terminal sends for the keyboard into the key codes of the console.
//
// Printable characters give their code page 437 code (typed as UTF-8; a character code page 437
// lacks gives nothing); Enter (CR, or LF from Ctrl-J) gives 13; Backspace (DEL or Ctrl-H) gives
// 8; Ctrl-C gives the break key; a lone Escape gives 27; other control codes give themselves.
// Every escape sequence (cursor keys, function keys, Home, End, Page keys, Insert, Delete, keys
// with Alt, and any other sequence a terminal may send) is decoded whole and gives NOTHING, so
// no part of it can reach the program as letters or digits.
//
// An Escape key and the start of a sequence send the same byte; they are told apart by time. A
// sequence arrives in one burst, so when no further byte follows within kEscapeWait the Escape
// stood alone. Should a slow line split a sequence after its Escape, the '[' or 'O' that follows
// a lone Escape within kLateSequenceWindow is still taken as the rest of a sequence (the program
// has no use for either character right after an Escape).

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace padcalc {

class KeyDecoder {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr std::chrono::milliseconds kEscapeWait{25};
  static constexpr std::chrono::milliseconds kSequenceWait{250};
  static constexpr std::chrono::milliseconds kLateSequenceWindow{500};

  /// Decodes one byte received at `now` and appends the keys it completes to `keys` (none, one,
  /// or two when it shows that an Escape before it stood alone). The break key is
  /// ConsoleDevice::kBreakKey.
  void feed(std::uint8_t byte, Clock::time_point now, std::vector<int>& keys);

  /// While a key is incomplete: the moment to give up waiting for the rest of it.
  std::optional<Clock::time_point> deadline() const;

  /// To be called once the deadline has passed without more bytes: a lone Escape becomes key
  /// 27, an incomplete sequence or character is dropped.
  void expire(Clock::time_point now, std::vector<int>& keys);

  /// Forgets any incomplete key.
  void reset();

 private:
  enum class State {
    kGround,
    kEscape,      // ESC seen
    kCsi,         // ESC [ and parameter or intermediate bytes
    kCsiBracket,  // ESC [ [ : the Linux console's F1 to F5, one more byte
    kSs3,         // ESC O and parameter bytes
    kUtf8,        // a UTF-8 lead byte seen, continuation bytes to come
  };

  void ground(std::uint8_t byte, Clock::time_point now, std::vector<int>& keys);
  void escape(std::uint8_t byte, Clock::time_point now, std::vector<int>& keys);
  void start_utf8(std::uint8_t byte, Clock::time_point now, bool swallow);
  void utf8(std::uint8_t byte, Clock::time_point now, std::vector<int>& keys);
  void enter(State state, Clock::time_point now);

  State state_ = State::kGround;
  Clock::time_point since_{};  // arrival of the latest byte of an incomplete key
  std::optional<Clock::time_point> late_until_;
  bool csi_first_ = false;
  char32_t utf8_value_ = 0;
  int utf8_missing_ = 0;
  bool utf8_swallow_ = false;  // an Alt-modified character: decoded, then dropped
};

}  // namespace padcalc

#include "terminal/key_decoder.hpp"

#include "console/console_device.hpp"
#include "console/control_codes.hpp"
#include "terminal/cp437.hpp"

namespace padcalc {

namespace {
constexpr std::uint8_t kCtrlC = 0x03;
constexpr std::uint8_t kCtrlH = 0x08;
constexpr std::uint8_t kDelete = 0x7F;

// ECMA-48 byte classes of a control sequence: parameters and intermediates, then one final.
bool is_parameter_or_intermediate(std::uint8_t byte) {
  return byte >= 0x20 && byte <= 0x3F;
}
bool is_final(std::uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7E;
}
}  // namespace

void KeyDecoder::feed(std::uint8_t byte, Clock::time_point now, std::vector<int>& keys) {
  switch (state_) {
    case State::kGround:
      ground(byte, now, keys);
      return;
    case State::kEscape:
      escape(byte, now, keys);
      return;
    case State::kCsi:
      if (csi_first_ && byte == '[') {
        enter(State::kCsiBracket, now);
        return;
      }
      csi_first_ = false;
      [[fallthrough]];  // from here a CSI sequence runs like an SS3 one
    case State::kSs3:
      if (is_parameter_or_intermediate(byte)) {
        since_ = now;
        return;
      }
      if (is_final(byte)) {
        state_ = State::kGround;
        return;
      }
      break;
    case State::kCsiBracket:
      state_ = State::kGround;
      if (is_final(byte))
        return;
      break;
    case State::kUtf8:
      utf8(byte, now, keys);
      return;
  }
  // A byte that cannot continue the sequence ends it unfinished and counts on its own, so a
  // Ctrl-C typed into a garbled sequence still breaks.
  state_ = State::kGround;
  ground(byte, now, keys);
}

void KeyDecoder::ground(std::uint8_t byte, Clock::time_point now, std::vector<int>& keys) {
  const bool late = late_until_ && now <= *late_until_;
  late_until_.reset();
  if (late && (byte == '[' || byte == 'O')) {
    enter(byte == '[' ? State::kCsi : State::kSs3, now);
    csi_first_ = byte == '[';
    return;
  }
  switch (byte) {
    case kCtrlC:
      keys.push_back(ConsoleDevice::kBreakKey);
      return;
    case kEscape:
      enter(State::kEscape, now);
      return;
    case kCarriageReturn:
    case kLineFeed:
      keys.push_back(kCarriageReturn);
      return;
    case kDelete:
    case kCtrlH:
      keys.push_back(kBackspace);
      return;
    default:
      break;
  }
  if (byte < 0x80)
    keys.push_back(byte);
  else
    start_utf8(byte, now, false);
}

void KeyDecoder::escape(std::uint8_t byte, Clock::time_point now, std::vector<int>& keys) {
  switch (byte) {
    case '[':
      enter(State::kCsi, now);
      csi_first_ = true;
      return;
    case 'O':
      enter(State::kSs3, now);
      return;
    case kEscape:
      // Two Escapes in one burst are Alt with Escape or with a sequence (some terminals send
      // Alt+Up as ESC ESC [ A): the first is only a prefix.
      enter(State::kEscape, now);
      return;
    default:
      break;
  }
  if (byte >= 0x20 && byte <= kDelete) {
    state_ = State::kGround;  // Alt with a key
  } else if (byte >= 0x80) {
    start_utf8(byte, now, true);  // Alt with a non-ASCII character
  } else {
    // A control code never follows the Escape of a sequence: the Escape stood alone.
    keys.push_back(kEscape);
    state_ = State::kGround;
    ground(byte, now, keys);
  }
}

void KeyDecoder::start_utf8(std::uint8_t byte, Clock::time_point now, bool swallow) {
  if (byte >= 0xC2 && byte <= 0xDF) {
    utf8_value_ = byte & 0x1F;
    utf8_missing_ = 1;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    utf8_value_ = byte & 0x0F;
    utf8_missing_ = 2;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    utf8_value_ = byte & 0x07;
    utf8_missing_ = 3;
  } else {
    state_ = State::kGround;  // not a UTF-8 lead byte: nothing a key can mean
    return;
  }
  utf8_swallow_ = swallow;
  enter(State::kUtf8, now);
}

void KeyDecoder::utf8(std::uint8_t byte, Clock::time_point now, std::vector<int>& keys) {
  if ((byte & 0xC0) != 0x80) {
    state_ = State::kGround;  // broken character: dropped, the byte counts on its own
    ground(byte, now, keys);
    return;
  }
  utf8_value_ = (utf8_value_ << 6) | (byte & 0x3F);
  since_ = now;
  if (--utf8_missing_ > 0)
    return;
  state_ = State::kGround;
  if (utf8_swallow_)
    return;
  if (const std::optional<std::uint8_t> code = unicode_to_cp437(utf8_value_))
    keys.push_back(*code);
}

std::optional<KeyDecoder::Clock::time_point> KeyDecoder::deadline() const {
  switch (state_) {
    case State::kGround:
      return std::nullopt;
    case State::kEscape:
      return since_ + kEscapeWait;
    default:
      return since_ + kSequenceWait;
  }
}

void KeyDecoder::expire(Clock::time_point now, std::vector<int>& keys) {
  const std::optional<Clock::time_point> limit = deadline();
  if (!limit || now < *limit)
    return;
  if (state_ == State::kEscape) {
    keys.push_back(kEscape);
    late_until_ = now + kLateSequenceWindow;
  }
  state_ = State::kGround;
}

void KeyDecoder::reset() {
  state_ = State::kGround;
  late_until_.reset();
}

void KeyDecoder::enter(State state, Clock::time_point now) {
  state_ = state;
  since_ = now;
}

}  // namespace padcalc

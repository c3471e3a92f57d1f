#include "session/random_keys.hpp"

#include <array>
#include <cstdio>
#include <iterator>
#include <string_view>

namespace padcalc::session {
namespace {

constexpr std::string_view kValueKeys = "123ABCabcSLDsld";

// Numbers at the edges: the limits of the entries, the stored range (about 2.9e-39 to 1.7e38),
// the extended range (about 3.6e-4951 to 1.19e4932), the exponent limit of 4998, the Pi pad's
// shunt limit, and the forms the reading rules name.
// clang-format off
constexpr std::string_view kEdgeNumbers[] = {
    "0", "-0", "+0", "0.0", ".", "5.", ".5", "1",
    "0.5", "0.001", "0.0009", "0.00001", "0.000001", "80", "80.5", "100",
    "-3", "-50", "50", "75", "600", "1E12", "9999999999.99", "10000000000",
    "1e38", "1.7e38", "1.7014118e38", "1.8e38", "-1e38", "1e39", "1e-38", "3e-39",
    "1e-39", "1E-40", "-1E-40", "1e4932", "1.18e4932", "1.2e4932", "1e-4950", "4e-4951",
    "1e-4998", "1e4998", "2.2E+3", "1e-2", "+47", "1e-4999"
};
// clang-format on

// Runs that are not numbers, or only almost: they must be asked for again, never read as a
// value (a C library conversion would take several of them).
// clang-format off
constexpr std::string_view kMalformed[] = {
    "1,5", "12abc", "12x", "1e", "e5", "E5", "-", "+",
    "1.2.3", "..", "1e+", "1e-", "--5", "+-5", "5-", "1e5.5",
    "1d5", "0x1p3", "0x10", "nan", "NaN", "-nan", "inf", "-inf",
    "INF", "infinity", "1e99999999999999999999", "1,000", "3,14", "1e4999", "1e5000", ",",
    "1 ,", "$50", "50ohm", "1/2", "1e--3", "e", "\xAB", "5%"
};
// clang-format on

// Start values where the design or the analysis meets its hard cases: a shunt arm that exactly
// cancels the load, designs below the minimum loss with a negative arm, the minimum loss itself,
// a minimum loss above 80 dB, very large equal resistances, and the matched pad.
// clang-format off
constexpr std::string_view kHardStarts[] = {
    "10 100 10", "100 10 10", "50 200 10", "50 200 1", "100 75 1", "50 50 10",
    "50 75 5.719475475", "600 50 16.625", "50 600 16.625", "1 1000000000000 80",
    "30000000 30000000 0.001", "1e19 1e19 1", "1e30 1e30 0.001", "1 1e38 80"
};
// clang-format on

// What a terminal sends for keys without a character, and for non-ASCII characters in UTF-8.
// clang-format off
constexpr std::string_view kTerminalSequences[] = {
    "\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D", "\x1bOA", "\x1bOB",
    "\x1bOC", "\x1bOD", "\x1b[H", "\x1b[F", "\x1b[1~", "\x1b[2~",
    "\x1b[3~", "\x1b[4~", "\x1b[5~", "\x1b[6~", "\x1bOP", "\x1bOQ",
    "\x1bOR", "\x1bOS", "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~",
    "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~", "\x1b[1;5C", "\x1b[1;2P",
    "\x1b[[A", "\x1b" "a", "\x1b" "9", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80"
};
// clang-format on

}  // namespace

KeyScriptGenerator::KeyScriptGenerator(std::uint64_t seed, std::uint64_t index)
    : rng_(seed ^ (0x9E3779B97F4A7C15ULL * (index + 1))) {}

KeyScript KeyScriptGenerator::session(int actions) {
  KeyScript script;
  if (percent(15)) {
    for (int i = 1 + static_cast<int>(below(4)); i > 0; --i)
      script.keys += percent(50) ? ignored_key() : terminal_keys();
  }
  script.keys += percent(80) ? "E" : "e";
  script.keys += start_values();
  for (int i = 0; i < actions; ++i)
    script.keys += action();
  const std::uint64_t ending = below(10);
  if (ending < 3)
    script.keys += percent(50) ? "Q" : "q";
  else if (ending == 3)
    script.break_at_end = true;
  return script;
}

std::string KeyScriptGenerator::start_values() {
  if (percent(10))
    return std::string(kHardStarts[below(std::size(kHardStarts))]) + "\r";
  if (percent(50)) {
    std::string line = number() + " " + number() + " " + number();
    if (percent(20))
      line.append(" ").append(number());  // left pending for a later entry
    return line + "\r";
  }
  return typed_line() + typed_line() + typed_line();
}

std::string KeyScriptGenerator::action() {
  const std::uint64_t roll = below(100);
  if (roll < 30) {
    std::string keys(1, kValueKeys[below(kValueKeys.size())]);
    return keys + typed_line();
  }
  if (roll < 42) {
    std::string steps;
    for (int i = 1 + static_cast<int>(below(3)); i > 0; --i)
      steps += percent(50) ? '9' : '0';
    return steps;
  }
  if (roll < 46)
    return percent(50) ? "G" : "g";
  if (roll < 51)
    return std::string(1, static_cast<char>('4' + below(5)));
  if (roll < 65)
    return ignored_key();
  if (roll < 75)
    return terminal_keys();
  if (roll < 78) {
    std::string keys = percent(50) ? "I" : "i";
    if (percent(30))
      keys += ignored_key() + terminal_keys();
    return keys + (percent(50) ? "E" : "e") + start_values();
  }
  if (roll < 86)
    return typed_line();  // typed where no value is asked for
  constexpr std::string_view kControls[] = {
      "\r", "\b", "\x1b", " ", "\t", std::string_view("\0", 1), "\x7f", "\xff"};
  std::string keys;
  for (int i = 1 + static_cast<int>(below(4)); i > 0; --i)
    keys += kControls[below(std::size(kControls))];
  return keys;
}

std::string KeyScriptGenerator::typed_line() {
  std::string line;
  if (percent(10))
    line.append(1 + below(3), '\r');  // Enter on an empty line: nothing to read yet
  if (percent(5))
    line += "   \r";
  const int tokens = 1 + static_cast<int>(below(percent(8) ? 6 : 2));
  for (int i = 0; i < tokens; ++i) {
    if (i > 0 || percent(20))
      line.append(1 + below(3), ' ');
    if (percent(8)) {  // typed and taken back with Backspace
      const std::string wrong = junk();
      line += wrong;
      line.append(wrong.size(), '\b');
    }
    if (percent(3)) {  // the whole line so far erased with Escape
      line += junk() + "\x1b";
    }
    if (percent(2))
      line.append(1 + below(5), '\b');  // Backspace on an empty or short line
    line += percent(78) ? number() : junk();
  }
  if (below(1000) < 15) {  // beyond 126 characters the line editor takes no more
    const std::string run = number();
    while (line.size() < 140)
      line += " " + run;
  }
  return line + "\r";
}

std::string KeyScriptGenerator::digits(int count, bool leading_nonzero) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += static_cast<char>('0' + (i == 0 && leading_nonzero ? 1 + below(9) : below(10)));
  return text;
}

std::string KeyScriptGenerator::number() {
  const std::uint64_t roll = below(100);
  if (roll < 12)
    return std::string(kEdgeNumbers[below(std::size(kEdgeNumbers))]);
  if (roll < 62) {  // an ordinary resistance or attenuation
    std::string text = digits(1 + static_cast<int>(below(4)), true);
    if (percent(40))
      text.append(".").append(digits(1 + static_cast<int>(below(3)), false));
    return text;
  }
  if (roll < 63)  // a run far beyond 64 characters: only its first 64 count
    return digits(65 + static_cast<int>(below(40)), true);
  return wide_number();
}

// A number from 1e-50 to 1e50 in magnitude, of either sign, in one of the written forms.
std::string KeyScriptGenerator::wide_number() {
  const int exponent = static_cast<int>(below(101)) - 50;
  const std::string mantissa = digits(1 + static_cast<int>(below(percent(10) ? 24 : 5)), true);
  std::string text;
  const std::uint64_t sign = below(10);
  if (sign < 3)
    text += '-';
  else if (sign == 3)
    text += '+';
  switch (below(5)) {
    case 0:  // scientific: 4.7e-12, 4.7E+012
    case 1:
    case 2: {
      text += mantissa.substr(0, 1);
      if (mantissa.size() > 1)
        text.append(".").append(mantissa, 1);
      text += percent(50) ? 'e' : 'E';
      const std::uint64_t form = below(3);
      if (exponent < 0)
        text += '-';
      else if (form == 0)
        text += '+';
      if (form == 2)
        text += '0';
      text += std::to_string(exponent < 0 ? -exponent : exponent);
      return text;
    }
    case 3:  // fixed: every digit written out, 1e50 as 51 digits
      if (exponent >= 0) {
        text += mantissa.substr(0, 1);
        for (int i = 1; i <= exponent; ++i)
          text += i < static_cast<int>(mantissa.size()) ? mantissa[i] : '0';
        if (exponent + 1 < static_cast<int>(mantissa.size()))
          text.append(".").append(mantissa, static_cast<std::size_t>(exponent + 1));
      } else {
        text += percent(50) ? "0." : ".";
        text.append(-exponent - 1, '0');
        text += mantissa;
      }
      return text;
    default:  // mantissa with a point and an exponent: 123.45e-20, 0.5E7
      text += mantissa + (percent(50) ? "." : "") + "e" + std::to_string(exponent);
      return text;
  }
}

std::string KeyScriptGenerator::junk() {
  if (percent(50))
    return std::string(kMalformed[below(std::size(kMalformed))]);
  // Any printable byte but blanks and Q (which would end the session if it landed in the main
  // loop); code page 437 bytes above 127 included.
  const int length = percent(3) ? 65 + static_cast<int>(below(80)) : 1 + static_cast<int>(below(6));
  std::string text;
  while (static_cast<int>(text.size()) < length) {
    const auto code = static_cast<unsigned char>(33 + below(223));
    if (code != 'Q' && code != 'q')
      text += static_cast<char>(code);
  }
  return text;
}

// A byte the main loop ignores: anything but its 19 keys (either case), and never Q.
std::string KeyScriptGenerator::ignored_key() {
  for (;;) {
    const auto code = static_cast<unsigned char>(below(256));
    const char upper = code >= 'a' && code <= 'z' ? static_cast<char>(code - 32) : code;
    if (kMainLoopKeys.find(upper) == std::string_view::npos)
      return std::string(1, static_cast<char>(code));
  }
}

std::string KeyScriptGenerator::terminal_keys() {
  return std::string(kTerminalSequences[below(std::size(kTerminalSequences))]);
}

std::string as_literal(const std::string& keys) {
  std::string text = "\"";
  for (const char c : keys) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '\r') {
      text += "\\r";
    } else if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (code >= 32 && code < 127) {
      text += c;
    } else {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", code);  // three digits: never runs on
      text += octal;
    }
  }
  return text + "\"";
}

}  // namespace padcalc::session

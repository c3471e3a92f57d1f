#pragma once
// Random key scripts for whole calculator sessions: what a careless, hasty or malicious user
// might type, and what a terminal sends for keys that have no character.
//
// A script starts at the introduction page with E, types the start values (now and then a set
// where the design or the analysis meets a hard case) and goes on with a random mix of actions:
// the command keys that ask for a value, each followed by a typed line; the attenuation steps, G
// and the keys 4 to 8; any byte from 0 to 255 that the main loop ignores; the escape sequences
// of cursor and function keys and the UTF-8 bytes of non-ASCII characters (byte by byte, as they
// would arrive if the terminal layer let them through); a return to the introduction page; stray
// lines typed where no value is asked for. Typed lines hold numbers of every size and sign (1e-50
// to 1e50 and the edges of the stored and extended ranges), malformed numbers, commas, runs
// longer than 64 characters, lines longer than 126, Backspace and Escape editing, Enter on empty
// lines and several numbers on one line.
//
// The generator does not follow the program: a line meant for a value may as well land in the
// main loop, where its characters act as command keys. Q and q are typed only as the planned end
// of a session, so sessions do not end by chance.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace padcalc::session {

// The keys the main loop acts on (letters in either case); every other key it ignores.
inline constexpr std::string_view kMainLoopKeys = "0123456789ABCDGILQS";

struct KeyScript {
  std::string keys;
  bool break_at_end = false;  // the break key (Ctrl-C) follows the last key
};

class KeyScriptGenerator {
 public:
  /// Session `index` of the run with `seed`; the same pair always gives the same script.
  KeyScriptGenerator(std::uint64_t seed, std::uint64_t index);

  /// A session of `actions` actions after the start values.
  KeyScript session(int actions);

 private:
  std::string start_values();
  std::string action();
  std::string typed_line();
  std::string number();
  std::string wide_number();
  std::string junk();
  std::string ignored_key();
  std::string terminal_keys();

  std::uint64_t below(std::uint64_t n) { return rng_() % n; }
  bool percent(int p) { return below(100) < static_cast<std::uint64_t>(p); }
  std::string digits(int count, bool leading_nonzero);

  std::mt19937_64 rng_;
};

/// The script as a C++ string literal, to paste into a test that replays it.
std::string as_literal(const std::string& keys);

}  // namespace padcalc::session

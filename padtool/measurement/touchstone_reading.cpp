/*
 * Reads S-parameters from Touchstone text, version 1 or 2.0/2.1, into a MeasuredTwoPort, or
 * returns a Reason that names the line. read_touchstone walks the lines, drops text after '!',
 * skips information blocks and sends each remaining line to one place. The first '#' line goes to
 * read_option_line, bracket keywords go to read_keyword, and numbers are gathered into Records.
 * Unit, format, reference resistance and data order collect in one FileForm. Once every line is
 * read, measurement_of converts the records with that form, checks that frequencies rise and
 * splits repeated sweeps.
 */
#include "padtool/measurement/touchstone_reading.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "numeric/number_reading.hpp"
#include "padtool/text/one_line.hpp"

namespace padtool {

namespace {

// RI is real and imaginary parts, MA is magnitude and angle in degrees, and DB is decibels and
// angle in degrees.
enum class ValueFormat { kRealImaginary, kMagnitudeAngle, kDecibelAngle };

// What the option line and the keywords say about the data.
struct FileForm {
  // These defaults stand unless the option line or a keyword names others.
  double hz_per_unit = 1e9;
  ValueFormat format = ValueFormat::kMagnitudeAngle;
  std::array<double, 2> reference_ohms{50.0, 50.0};
  bool version_2 = false;
  bool order_12_21 = false;    // 2.0's [Two-Port Data Order] 12_21: S11 S12 S21 S22
  // -1 means not given, and the count is checked only when it is 0 or more.
  long long frequencies = -1;  // 2.0's [Number of Frequencies], when given
};

// One point's numbers as read, with the line where they began.
struct Record {
  // The line where the point's first number stood, so a point spread over lines is reported where
  // it began.
  std::size_t line = 0;
  std::vector<double> numbers;
};

Reason at_line(std::size_t line, const std::string& what) {
  return Reason{"line " + std::to_string(line) + ": " + what};
}

std::string lower(std::string_view word) {
  // Only ASCII letters are lowered, without regard to locale; other bytes pass through unchanged.
  std::string out(word);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return out;
}

bool is_blank(char c) {
  // A comma counts as a blank, so "1,2" is two words.
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == ',';
}

// Splits on runs of blanks and never yields an empty word: " 1, 2\t3" gives "1", "2" and "3".
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && is_blank(line[i]))
      ++i;
    const std::size_t start = i;
    while (i < line.size() && !is_blank(line[i]))
      ++i;
    if (i > start)
      words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A word quoted in a refusal, kept short and on one line.
std::string quoted(std::string_view word) {
  constexpr std::size_t kLongest = 24;
  std::string shown = one_line(word.substr(0, kLongest));
  if (word.size() > kLongest)
    shown += "...";
  return "'" + shown + "'";
}

// A finite number written in digits ("1e6", "-0.5", ".5"), or none: nan, inf and words are
// refused here, where a library's reading would take them. The reading is the calculator's own,
// correctly rounded, the same on every machine (the WebAssembly build's C++ library reads no
// floating point from characters); a run longer than it reads is refused, not cut short.
std::optional<double> number_of(std::string_view word) {
  // Refuses an overlong word before any reading is done.
  if (word.size() > padcalc::kMaxNumberRun)
    return std::nullopt;
  bool digit = false;
  for (const char c : word) {
    // The filter passes only digits, point, signs and e, so "nan", "inf" and "0x10" are refused
    // here. Strings such as "1e" pass the filter and are left to parse_number.
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return std::nullopt;
    digit = digit || (c >= '0' && c <= '9');
  }
  if (!digit)
    return std::nullopt;
  const std::optional<padcalc::Extended> value = padcalc::parse_number(word);
  if (!value)
    return std::nullopt;
  const double number = static_cast<double>(*value);
  // Narrowing to double can overflow for a value beyond double's range, and such a value is
  // refused.
  if (!std::isfinite(number))
    return std::nullopt;
  return number;
}

Checked<void> read_option_line(std::string_view line, std::size_t number, FileForm& form) {
  // The '#' is skipped. Words may come in any order and any case, and a later unit or format
  // replaces an earlier one.
  const std::vector<std::string_view> words = words_of(line.substr(1));
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string word = lower(words[i]);
    if (word == "hz" || word == "khz" || word == "mhz" || word == "ghz") {
      form.hz_per_unit = word == "hz" ? 1.0 : word == "khz" ? 1e3 : word == "mhz" ? 1e6 : 1e9;
    } else if (word == "ri" || word == "ma" || word == "db") {
      form.format = word == "ri"   ? ValueFormat::kRealImaginary
                    : word == "ma" ? ValueFormat::kMagnitudeAngle
                                   : ValueFormat::kDecibelAngle;
    } else if (word == "s") {
    } else if (word == "y" || word == "z" || word == "g" || word == "h") {
      return at_line(number, "the file holds " + std::string(words[i]) +
                                 "-parameters; only S-parameters are read");
    } else if (word == "r") {
      const std::optional<double> ohms =
          i + 1 < words.size() ? number_of(words[i + 1]) : std::nullopt;
      if (!ohms || *ohms <= 0.0)
        return at_line(number, "R needs a positive resistance after it");
      form.reference_ohms = {*ohms, *ohms};
      ++i;
    } else {
      return at_line(number, quoted(words[i]) + " is no unit, parameter, format or R");
    }
  }
  return {};
}

// A keyword line of version 2.0, "[Name] value"; [Reference] alone leaves its values to the
// next line.
Checked<void> read_keyword(std::string_view line, std::size_t number, FileForm& form,
                           bool& network_data, bool& ended, bool& reference_next) {
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos)
    return at_line(number, "a keyword without its ']'");
  // The name is the text between '[' and the first ']', lowered. The values are the words after
  // it.
  const std::string name = lower(line.substr(1, close - 1));
  const std::vector<std::string_view> values = words_of(line.substr(close + 1));
  // Returns an empty string unless there is exactly one value, so a keyword with none or several
  // fails every comparison below.
  const auto one_value = [&]() -> std::string {
    return values.size() == 1 ? lower(values[0]) : std::string();
  };
  if (name == "version") {
    if (one_value() != "2.0" && one_value() != "2.1")
      return at_line(number, "version " + quoted(line.substr(close + 1)) + " is not read");
  } else if (name == "number of ports") {
    const std::string ports = one_value();
    if (ports == "1")
      return at_line(number, "a one-port file; a two-port is needed");
    if (ports != "2")
      return at_line(number, "a file of " + quoted(values.empty() ? "" : values[0]) +
                                 " ports; a two-port is needed");
  } else if (name == "two-port data order") {
    if (one_value() != "12_21" && one_value() != "21_12")
      return at_line(number, "the data order is 12_21 or 21_12");
    form.order_12_21 = one_value() == "12_21";
  } else if (name == "number of frequencies") {
    const std::optional<double> count = values.size() == 1 ? number_of(values[0]) : std::nullopt;
    // The count must be whole, at least 1 and at most 1e9 before the cast, so 2.5 or 0 is refused.
    if (!count || *count < 1.0 || *count != std::floor(*count) || *count > 1e9)
      return at_line(number, "the number of frequencies is a whole number above 0");
    form.frequencies = static_cast<long long>(*count);
  } else if (name == "reference") {
    // A bare [Reference] sets reference_next, so the next content line is read as its values.
    if (values.empty()) {
      reference_next = true;
      return {};
    }
    if (values.size() != 2)
      return at_line(number, "[Reference] gives one resistance for each of the 2 ports");
    for (std::size_t p = 0; p < 2; ++p) {
      const std::optional<double> ohms = number_of(values[p]);
      if (!ohms || *ohms <= 0.0)
        return at_line(number, quoted(values[p]) + " is no positive resistance");
      form.reference_ohms[p] = *ohms;
    }
  } else if (name == "matrix format") {
    if (one_value() != "full")
      return at_line(number, "only a full matrix is read");
  } else if (name == "network data") {
    network_data = true;
  } else if (name == "end") {
    ended = true;
  } else if (name == "noise data") {
    ended = true;  // noise parameters follow; the S-parameters are all read
  } else {
    return at_line(number, "the keyword " + quoted(line.substr(0, close + 1)) + " is not read");
  }
  return {};
}

Complex value_of(double first, double second, ValueFormat format) {
  constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
  switch (format) {
    case ValueFormat::kRealImaginary:
      return {first, second};
    case ValueFormat::kMagnitudeAngle:
      return std::polar(first, second * kRadiansPerDegree);
    case ValueFormat::kDecibelAngle:
      break;
  }
  // DB: the magnitude is 10^(dB/20), so -20 dB at 90 degrees gives magnitude 0.1, about 0.1j.
  return std::polar(std::pow(10.0, first / 20.0), second * kRadiansPerDegree);
}

// The records as a measurement: frequencies rising, repeats of the sweep matched.
Checked<MeasuredTwoPort> measurement_of(const std::vector<Record>& records, const FileForm& form) {
  MeasuredTwoPort out;
  out.reference_ohms = form.reference_ohms;
  // A two-value record leaves S12 and S22 at zero, so only a four-value record with either one
  // nonzero clears one_path.
  bool all_one_path = true;
  std::size_t repeat_point = 0;
  for (const Record& record : records) {
    // The frequency is scaled by the unit, so 1.5 in MHz gives 1.5e6 Hz.
    const double hz = record.numbers[0] * form.hz_per_unit;
    if (!std::isfinite(hz) || hz < 0.0)
      return at_line(record.line, "a frequency is 0 or above");
    MeasuredPoint point;
    // Five numbers give 2 values and nine give 4.
    const std::size_t values = (record.numbers.size() - 1) / 2;
    for (std::size_t v = 0; v < values; ++v) {
      const Complex s = value_of(record.numbers[1 + 2 * v], record.numbers[2 + 2 * v], form.format);
      if (!std::isfinite(s.real()) || !std::isfinite(s.imag()))
        return at_line(record.line, "a value too large to hold");
      point.s[v] = s;
    }
    // With 12_21, the file's S11 S12 S21 S22 is put back into the order S11 S21 S12 S22.
    if (values == 4 && form.order_12_21)
      std::swap(point.s[1], point.s[2]);
    if (values == 4 && (point.s[2] != Complex{} || point.s[3] != Complex{}))
      all_one_path = false;

    // A sweep of one frequency has no repeat: its frequency twice does not rise.
    const bool repeat = out.hz.size() > 1 && hz == out.hz.front();
    // A repeat begins when the first frequency comes back. From then on each record must match
    // out.hz[repeat_point]. With 1,2,3,1,2,3 the fourth record opens sweep 1, and by the sixth
    // repeat_point is 3.
    if (repeat || repeat_point > 0) {
      // A repeat of the sweep: the same frequencies again.
      if (repeat) {
        // A new repeat may begin only once the previous repeat has reached the last frequency.
        if (repeat_point != 0 && repeat_point != out.hz.size())
          return at_line(record.line, "a repeated sweep stops before its last frequency");
        out.sweeps.emplace_back();
        repeat_point = 0;
      }
      // Once a repeat has run to its end, a new frequency such as 4 after 1,2,3,1,2,3 is refused
      // here.
      if (repeat_point >= out.hz.size() || out.hz[repeat_point] != hz)
        return at_line(record.line, "a repeated sweep has other frequencies than the first");
      out.sweeps.back().push_back(point);
      ++repeat_point;
      continue;
    }
    // Frequencies must rise strictly, so an equal frequency is refused too.
    if (!out.hz.empty() && hz <= out.hz.back())
      return at_line(record.line, "the frequency does not rise above the line before");
    if (out.sweeps.empty())
      out.sweeps.emplace_back();
    out.hz.push_back(hz);
    out.sweeps.back().push_back(point);
  }
  if (out.hz.empty())
    return Reason{"the file holds no data"};
  // The last repeated sweep must end on the last frequency.
  if (out.sweeps.size() > 1 && repeat_point != out.hz.size())
    return at_line(records.back().line, "a repeated sweep stops before its last frequency");
  // The check compares the records of all sweeps together with [Number of Frequencies].
  if (form.frequencies >= 0 && static_cast<long long>(records.size()) != form.frequencies)
    return Reason{"[Number of Frequencies] is " + std::to_string(form.frequencies) + " but " +
                  std::to_string(records.size()) + " are given"};
  out.one_path = all_one_path;
  return out;
}

}  // namespace

Checked<MeasuredTwoPort> read_touchstone(std::string_view text) {
  FileForm form;
  std::vector<Record> records;
  // Once `ended` is set at [End] or [Noise Data], the loop stops and the rest of the text is not
  // read.
  bool option_line = false, network_data = false, ended = false, in_information = false;
  bool reference_next = false, first_content = true;
  std::size_t number = 0;
  Record pending;  // version 2.0: a point whose numbers run over several lines
  while (!text.empty() && !ended) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    // '!' starts a comment anywhere on a line.
    line = line.substr(0, line.find('!'));
    const std::vector<std::string_view> words = words_of(line);
    if (words.empty())
      continue;
    // The line from its first word on, with leading blanks dropped.
    const std::string_view lead = line.substr(line.find(words.front()));
    if (in_information) {
      // Inside an information block, every line is skipped up to one that begins with [End
      // Information].
      in_information = lower(lead).rfind("[end information]", 0) != 0;
      continue;
    }
    // Only the first content line can mark version 2. A later [Version] falls to the keyword
    // refusal below.
    if (first_content && lower(lead).rfind("[version]", 0) == 0)
      form.version_2 = true;
    first_content = false;
    // If the line after a bare [Reference] is itself a keyword, the pending reference is dropped
    // and the line is read as usual.
    if (reference_next) {
      reference_next = false;
      if (lead.front() != '[') {
        std::string keyword = "[Reference] " + std::string(lead);
        if (auto done = read_keyword(keyword, number, form, network_data, ended, reference_next);
            !done)
          return Reason{done.reason()};
        continue;
      }
    }
    if (lead.front() == '#') {
      if (option_line)
        continue;  // only the first option line counts
      option_line = true;
      if (auto read = read_option_line(lead, number, form); !read)
        return Reason{read.reason()};
      continue;
    }
    if (lead.front() == '[') {
      if (!form.version_2)
        return at_line(number, "a keyword in a file that does not begin with [Version] 2.0");
      if (lower(lead).rfind("[begin information]", 0) == 0) {
        in_information = true;
        continue;
      }
      if (auto read = read_keyword(lead, number, form, network_data, ended, reference_next); !read)
        return Reason{read.reason()};
      continue;
    }
    // In version 2, numbers are refused until [Network Data] has been seen.
    if (form.version_2 && !network_data)
      return at_line(number, "data before [Network Data]");
    if (pending.numbers.empty())
      pending.line = number;
    for (const std::string_view word : words) {
      const std::optional<double> value = number_of(word);
      if (!value)
        return at_line(number, quoted(word) + " is not a number");
      pending.numbers.push_back(*value);
    }
    const std::size_t count = pending.numbers.size();
    // A version 2 point may run over several lines; numbers gather until there are nine. A line
    // that carries the count past nine is refused below.
    if (form.version_2 && count < 9)
      continue;  // the point goes on on the next line
    // Three numbers are a frequency and S11 alone.
    if (count == 3)
      return at_line(number, "a one-port line (a frequency and S11); a two-port is needed");
    // Version 1 takes nine or five numbers per line, and version 2 takes only nine. A line of
    // seven is reported as "6 values after the frequency".
    if (count != 9 && !(count == 5 && !form.version_2))
      return at_line(pending.line, std::to_string(count - 1) +
                                       " values after the frequency where a two-port has 8 "
                                       "(or 4 from a one-path analyser)");
    records.push_back(std::move(pending));
    pending = Record{};
  }
  // A point still incomplete at the end of the text or at [End] is refused.
  if (!pending.numbers.empty())
    return at_line(pending.line, "the last point stops after " +
                                     std::to_string(pending.numbers.size()) + " numbers of 9");
  if (records.empty())
    return Reason{"the file holds no data"};
  return measurement_of(records, form);
}

}  // namespace padtool

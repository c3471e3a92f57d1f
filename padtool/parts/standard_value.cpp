/*
 * Lays each E series out as one ascending integer sequence over all decades, so that neighbours
 * are found by stepping positions. Values stay as significand and exponent until they are
 * converted to ohms or to a label.
 */
#include "padtool/parts/standard_value.hpp"

#include <cmath>

namespace padtool {

namespace {

Extended power_of_ten(int exponent) {
  Extended p = 1.0_ext;
  for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i)
    p *= 10.0_ext;
  return p;
}

int floor_div(int a, int b) {
  // Rounds the quotient toward minus infinity where C++ division truncates toward zero:
  // floor_div(-1, 24) gives -1 rather than 0.
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// One series laid out as a single ascending sequence: position p = decade * size + index.
struct Sequence {
  std::span<const int> decade;

  StandardValue at(int position) const {
    const int size = static_cast<int>(decade.size());
    // In E24, position -1 is decade -1 at index 23, which is 91 x 10^-1 = 9.1 ohms.
    const int d = floor_div(position, size);
    return {decade[position - d * size], d};
  }

  // Position of the largest value at or below `wanted`.
  int floor_position(Extended wanted, int digits) const {
    const int size = static_cast<int>(decade.size());
    // For 470 ohms in E24, floor(log10) is 2 and there are 2 digits, so d starts at 1, which is 10
    // x 10^1 = 100; the loops that follow correct any log10 rounding.
    int d = static_cast<int>(padcalc::floor(padcalc::log10(wanted))) - (digits - 1);
    while (at(d * size).ohms() > wanted)
      --d;
    while (at((d + 1) * size).ohms() <= wanted)
      ++d;
    int position = d * size;
    while (at(position + 1).ohms() <= wanted)
      ++position;
    return position;
  }
};

}  // namespace

Extended StandardValue::ohms() const {
  const Extended digits = significand;
  // power_of_ten takes the magnitude of the exponent, so a negative exponent divides: 47 x 10^-1
  // becomes 47 / 10.
  return exponent >= 0 ? digits * power_of_ten(exponent) : digits / power_of_ten(exponent);
}

std::string StandardValue::label() const {
  static constexpr char kMultipliers[] = {'k', 'M', 'G', 'T'};
  std::string digits = std::to_string(significand);
  const int lead = exponent + static_cast<int>(digits.size()) - 1;  // power of the first digit
  int group = lead >= 0 ? lead / 3 : 0;                             // below 1 ohm: plain decimal
  if (group > 4)
    group = 4;
  int shift = exponent - 3 * group;  // the digits times 10^shift, then the multiplier
  std::string text;
  if (shift >= 0) {
    text = digits + std::string(static_cast<std::size_t>(shift), '0');
  } else {
    const int point = static_cast<int>(digits.size()) + shift;  // digits before the point
    if (point > 0) {
      text = digits.substr(0, static_cast<std::size_t>(point)) + "." +
             digits.substr(static_cast<std::size_t>(point));
    } else {
      // For 100 x 10^-3, lead is -1, so group is 0, shift is -3 and point is 0, which gives
      // "0.100".
      text = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    }
  }
  if (group > 0)
    text += kMultipliers[group - 1];
  return text;
}

std::vector<StandardValue> neighbouring_values(ESeries series, Extended wanted, int per_side) {
  const Sequence sequence{e_series_decade(series)};
  const int centre = sequence.floor_position(wanted, e_series_digits(series));
  std::vector<StandardValue> values;
  values.reserve(static_cast<std::size_t>(2 * per_side));
  // The centre is the last value at or below wanted, so the range runs from per_side - 1 positions
  // below it to per_side positions above it.
  for (int p = centre - per_side + 1; p <= centre + per_side; ++p)
    values.push_back(sequence.at(p));
  return values;
}

}  // namespace padtool

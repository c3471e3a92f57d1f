#pragma once
// Comparing a computed value with a decimal figure quoted to a limited number of digits.
//
// A quoted figure stands for every value within half a unit of its last digit: "51.949385" for
// [51.9493845, 51.9493855], "1.6966e38" for 1.6966e38 +- 5e33. Use
//
//   EXPECT_PRED_FORMAT2(padcalc::testing::MatchesQuoted, s.P1, "51.949385");
//
// so a figure quoted to 10 significant digits is compared to a relative 5e-10, one quoted to 7
// digits to 5e-7, and no tolerance has to be chosen by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "numeric/extended_text.hpp"
#include "numeric/number_reading.hpp"
#include "numeric/real.hpp"

namespace padcalc::testing {

/// Half a unit of the last digit of `quoted` (a plain decimal, optionally with an exponent).
inline Extended half_unit_of_last_digit(const std::string& quoted) {
  const std::size_t exponent_at = quoted.find_first_of("eE");
  const std::string digits = quoted.substr(0, exponent_at);
  const int exponent = exponent_at == std::string::npos ? 0 : std::atoi(&quoted[exponent_at + 1]);
  const std::size_t point = digits.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
  return 0.5_ext * pow(10.0_ext, static_cast<Extended>(exponent - decimals));
}

inline ::testing::AssertionResult MatchesQuoted(const char* value_text, const char*, Extended value,
                                                const char* quoted) {
  const Extended figure = parse_number(quoted).value_or(0);
  // A little slack above the half unit for the binary form of the figure itself.
  const Extended tolerance = half_unit_of_last_digit(quoted) * (1.0_ext + 1e-9_ext);
  if (isfinite(value) && fabs(value - figure) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << value_text << " is " << general_text(value, 15)
                                       << ", not " << quoted << " (to its last digit)";
}

/// `text` right-aligned in `width` characters, as a screen field shows it.
inline std::string field(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace padcalc::testing

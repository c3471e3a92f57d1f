#include "numeric/number_reading.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace padcalc {

namespace {

constexpr int kMaxExponent = 4998;
constexpr int kExponentCap = 100000;  // exponent digits beyond this are all "out of range"

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<Extended> parse_number(std::string_view run) {
  run = run.substr(0, std::min(run.size(), kMaxNumberRun));
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < run.size() ? run[k] : '\0'; };

  bool negative = false;
  if (at(i) == '+' || at(i) == '-')
    negative = run[i++] == '-';

  // Mantissa digits without the point; the point only shifts the decimal exponent.
  std::string mantissa;
  int fraction_digits = 0;
  bool point = false;
  for (; is_digit(at(i)); ++i)
    mantissa.push_back(run[i]);
  if (at(i) == '.') {
    point = true;
    for (++i; is_digit(at(i)); ++i, ++fraction_digits)
      mantissa.push_back(run[i]);
  }
  if (mantissa.empty() && !point)
    return std::nullopt;  // sign alone, "e5", empty run

  int exponent = 0;
  if (at(i) == 'E' || at(i) == 'e') {
    ++i;
    bool exponent_negative = false;
    if (at(i) == '+' || at(i) == '-')
      exponent_negative = run[i++] == '-';
    if (!is_digit(at(i)))
      return std::nullopt;
    for (; is_digit(at(i)); ++i)
      exponent = std::min(exponent * 10 + (run[i] - '0'), kExponentCap);
    if (exponent > kMaxExponent)
      return std::nullopt;
    if (exponent_negative)
      exponent = -exponent;
  }
  if (i != run.size())
    return std::nullopt;  // anything else in the run: comma, letter, 2nd point

  // A lone point (with or without sign and exponent) reads as 0.
  if (mantissa.empty())
    mantissa.push_back('0');

  // Hand the C library an integer mantissa and an exponent only: no decimal point, so the
  // conversion does not depend on the locale's decimal separator.
  std::string text;
  text.reserve(mantissa.size() + 8);
  if (negative)
    text.push_back('-');
  text += mantissa;
  text.push_back('e');
  text += std::to_string(exponent - fraction_digits);

  errno = 0;
  const Extended value = std::strtold(text.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(value))
    return std::nullopt;  // beyond the extended range
  return value;           // an underflow reads as the tiny value or 0, which is a valid number
}

}  // namespace padcalc

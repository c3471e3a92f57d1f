/*
 * Turns extended-precision values into text with snprintf: metric-prefixed engineering form,
 * signed fixed decimals, %g significant digits, and the fewest plain decimals that read back to
 * the same value.
 */
#include "padtool/text/number_text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numeric/number_echo.hpp"

namespace padtool {

std::string engineering(Extended value, std::string_view unit) {
  static constexpr const char* kPrefixes[] = {"p", "n", "u", "m", "", "k", "M", "G"};
  if (value == 0.0L || !std::isfinite(value))
    return "0 " + std::string(unit);
  // Round to four significant digits first, so that 999.96 becomes 1.000e3 and takes the
  // next prefix.
  char text[64];
  std::snprintf(text, sizeof text, "%.3Le", value);
  const int exponent = std::atoi(std::strchr(text, 'e') + 1);
  // The exponent's group of three, rounded down for negative exponents: 5.195e-01 has exponent -1,
  // giving -((2+1)/3) = -1, the milli group; exponent 2 gives group 0. Groups outside pico to giga
  // are clamped.
  int group = exponent >= 0 ? exponent / 3 : -((2 - exponent) / 3);
  group = group < -4 ? -4 : group > 3 ? 3 : group;
  // The digits after the point that keep four significant digits: exponent -1 in group -1 gives 3
  // - 2 = 1, so 519.49385 prints as 519.5 mW. The count is held to 0 to 3 for clamped groups.
  int decimals = 3 - (exponent - 3 * group);
  decimals = decimals < 0 ? 0 : decimals > 3 ? 3 : decimals;
  std::snprintf(text, sizeof text, "%.*Lf", decimals, value / std::pow(10.0L, 3 * group));
  return std::string(text) + " " + kPrefixes[group + 4] + std::string(unit);
}

std::string signed_fixed(Extended value, int decimals) {
  const std::string text = padcalc::format_real(value, 0, decimals);
  // A figure that rounds to zero has no sign: "0.000", neither "+0.000" nor "-0.000".
  if (text.find_first_of("123456789") == std::string::npos)
    return text.front() == '-' ? text.substr(1) : text;
  return text.front() == '-' ? text : "+" + text;
}

std::string significant(Extended value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lg", digits, value);
  return text;
}

std::string short_number(Extended value) {
  return significant(value, 6);
}

std::string limit_text(Extended value) {
  if (value >= 1e6L) {
    const int exponent = static_cast<int>(std::lround(std::log10(value)));
    if (std::pow(10.0L, exponent) == value)
      return "1e" + std::to_string(exponent);
  }
  char text[80];
  // Takes the fewest decimals, up to 18, whose text strtold reads back as the same value; if no
  // count does, the 18-decimal text stays.
  for (int decimals = 0; decimals <= 18; ++decimals) {
    std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
    if (std::strtold(text, nullptr) == value)
      break;
  }
  return text;
}

}  // namespace padtool

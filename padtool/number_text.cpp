/*
 * Turns extended reals into text: engineering notation with an SI prefix, a fixed form with an
 * explicit sign, and a short six-digit form.
 */
#include "padtool/number_text.hpp"

#include <cmath>
#include <cstdio>

#include "numeric/number_echo.hpp"

namespace padtool {

std::string engineering(Extended value, std::string_view unit) {
  static constexpr const char* kPrefixes[] = {"p", "n", "u", "m", "", "k", "M", "G"};
  if (value == 0.0L || !std::isfinite(value))
    return "0 " + std::string(unit);
  const Extended magnitude = std::fabs(value);
  // The group is the power of a thousand: 12345 gives log10 4.09, a third of that 1.36, floor 1,
  // so kilo; the clamp keeps group + 4 inside the eight prefixes, pico to giga.
  int group = static_cast<int>(std::floor(std::log10(magnitude) / 3.0L));
  group = group < -4 ? -4 : group > 3 ? 3 : group;
  Extended scaled = value / std::pow(10.0L, 3 * group);
  // Four significant digits: 1.000 to 999.9. Rounding may carry into the next group.
  int decimals = 3 - static_cast<int>(std::floor(std::log10(std::fabs(scaled))));
  decimals = decimals < 0 ? 0 : decimals > 3 ? 3 : decimals;
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lf", decimals, scaled);
  // 999.96 prints as 1000.0 at one decimal, so it moves up a group and prints 1.000 k; at giga
  // there is no group above, so the text stays.
  if (std::fabs(std::strtold(text, nullptr)) >= 1000.0L && group < 3) {
    ++group;
    scaled = value / std::pow(10.0L, 3 * group);
    std::snprintf(text, sizeof text, "%.3Lf", scaled);
  }
  return std::string(text) + " " + kPrefixes[group + 4] + std::string(unit);
}

std::string signed_fixed(Extended value, int decimals) {
  const std::string text = padcalc::format_real(value, 0, decimals);
  return text.front() == '-' ? text : "+" + text;
}

std::string short_number(Extended value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.6Lg", value);
  return text;
}

}  // namespace padtool

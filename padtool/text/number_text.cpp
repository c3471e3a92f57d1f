#include "padtool/text/number_text.hpp"

#include <cstdlib>
#include <cstring>

#include "numeric/extended_text.hpp"
#include "numeric/number_echo.hpp"
#include "numeric/number_reading.hpp"

namespace padtool {

std::string engineering(Extended value, std::string_view unit) {
  static constexpr const char* kPrefixes[] = {"p", "n", "u", "m", "", "k", "M", "G"};
  if (value == 0.0_ext || !padcalc::isfinite(value))
    return "0 " + std::string(unit);
  // Round to four significant digits first, so that 999.96 becomes 1.000e3 and takes the
  // next prefix.
  const std::string rounded = padcalc::scientific_text(value, 3);
  const int exponent = std::atoi(std::strchr(rounded.c_str(), 'e') + 1);
  int group = exponent >= 0 ? exponent / 3 : -((2 - exponent) / 3);
  group = group < -4 ? -4 : group > 3 ? 3 : group;
  int decimals = 3 - (exponent - 3 * group);
  decimals = decimals < 0 ? 0 : decimals > 3 ? 3 : decimals;
  return padcalc::fixed_text(value / padcalc::pow(10.0_ext, 3 * group), decimals) + " " +
         kPrefixes[group + 4] + std::string(unit);
}

std::string signed_fixed(Extended value, int decimals) {
  const std::string text = padcalc::format_real(value, 0, decimals);
  // A figure that rounds to zero has no sign: "0.000", neither "+0.000" nor "-0.000".
  if (text.find_first_of("123456789") == std::string::npos)
    return text.front() == '-' ? text.substr(1) : text;
  return text.front() == '-' ? text : "+" + text;
}

std::string significant(Extended value, int digits) {
  return padcalc::general_text(value, digits);
}

std::string short_number(Extended value) {
  return significant(value, 6);
}

std::string limit_text(Extended value) {
  if (value >= 1e6_ext) {
    const int exponent = static_cast<int>(padcalc::round(padcalc::log10(value)));
    if (padcalc::pow(10.0_ext, exponent) == value)
      return "1e" + std::to_string(exponent);
  }
  std::string text;
  for (int decimals = 0; decimals <= 18; ++decimals) {
    text = padcalc::fixed_text(value, decimals);
    if (padcalc::parse_number(text) == value)
      break;
  }
  return text;
}

}  // namespace padtool

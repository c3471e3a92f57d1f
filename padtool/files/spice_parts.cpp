#include "padtool/files/spice_parts.hpp"

#include <cmath>

#include "padtool/text/number_text.hpp"

namespace padtool {

std::string spice_number(Extended value) {
  return significant(value, 15);
}

std::string spice_part(std::string_view name, std::string_view from, std::string_view to,
                       Extended ohms, const Parasitics& parasitics) {
  const std::string n(name), a(from), b(to);
  std::string lines;
  if (parasitics.series_henry > 0.0L) {
    const std::string inner = n + "_l";
    lines += n + " " + a + " " + inner + " " + spice_number(ohms) + "\n";
    lines += "L" + n + " " + inner + " " + b + " " + spice_number(parasitics.series_henry) + "\n";
  } else {
    lines += n + " " + a + " " + b + " " + spice_number(ohms) + "\n";
  }
  if (parasitics.parallel_farad > 0.0L)
    lines += "C" + n + " " + a + " " + b + " " + spice_number(parasitics.parallel_farad) + "\n";
  return lines;
}

std::string spice_ac_card(const FrequencyGrid& grid) {
  const std::string range = spice_number(grid.start_hz) + " " + spice_number(grid.stop_hz);
  if (grid.spacing == GridSpacing::kLinear)
    return ".ac lin " + std::to_string(grid.points) + " " + range + "\n";
  const Extended decades = std::log10(grid.stop_hz / grid.start_hz);
  const Extended density = static_cast<Extended>(grid.points - 1) / decades;
  // A density a hair above a whole number is that number: the quotient carries rounding.
  const Extended whole = std::ceil(density - 1e-9L);
  const auto per_decade = static_cast<unsigned long long>(whole < 1.0L ? 1.0L : whole);
  return ".ac dec " + std::to_string(per_decade) + " " + range + "\n";
}

}  // namespace padtool

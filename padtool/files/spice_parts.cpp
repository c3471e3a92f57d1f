/*
 * Turns a resistor and its parasitics into SPICE element lines. With a series inductance the
 * resistor ends at an inner node named after the part, and an L element carries on to the far
 * node; a parallel capacitance always spans the two outer nodes.
 */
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

}  // namespace padtool

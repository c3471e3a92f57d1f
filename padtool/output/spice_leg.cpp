/*
 * Writes resistors as SPICE element lines, where a leg of two parts becomes two elements.
 */
#include "padtool/output/spice_leg.hpp"

#include <cstdio>

namespace padtool {

std::string spice_number(Extended value) {
  char text[48];
  // Fifteen significant digits, in whichever of fixed or exponent form %g picks.
  std::snprintf(text, sizeof text, "%.15Lg", value);
  return text;
}

std::string spice_resistor(std::string_view name, std::string_view a, std::string_view b,
                           Extended value, const std::optional<Leg>& leg) {
  const std::string n(name), from(a), to(b);
  // No leg, or a leg with one part, is a single element carrying the leg's ohms or else the given
  // value.
  if (!leg || !leg->second)
    return n + " " + from + " " + to + " " + spice_number(leg ? leg->ohms() : value) + "\n";
  const std::string first = spice_number(leg->first.ohms());
  const std::string second = spice_number(leg->second->ohms());
  if (leg->join == LegJoin::kParallel)
    return n + "a " + from + " " + to + " " + first + "\n" + n + "b " + from + " " + to + " " +
           second + "\n";
  // In series the two parts meet at a node named after the part: R1 from in to mid gives R1a in
  // R1_m and R1b R1_m mid.
  const std::string inner = n + "_m";
  return n + "a " + from + " " + inner + " " + first + "\n" + n + "b " + inner + " " + to + " " +
         second + "\n";
}

}  // namespace padtool

/*
 * Writes one resistor as SPICE elements. A resistor without a two-part leg is a single element,
 * while a two-part leg becomes two elements, either both across the same nodes or chained through
 * an inner node.
 */
#include "padtool/files/spice_leg.hpp"

#include "padtool/files/spice_parts.hpp"

namespace padtool {

std::string spice_resistor(std::string_view name, std::string_view a, std::string_view b,
                           Extended value, const std::optional<Leg>& leg,
                           const Parasitics& parasitics) {
  // A one-part leg's own resistance takes the place of `value`.
  if (!leg || !leg->second)
    return spice_part(name, a, b, leg ? leg->ohms() : value, parasitics);
  const std::string n(name);
  const Extended first = leg->first.ohms();
  const Extended second = leg->second->ohms();
  if (leg->join == LegJoin::kParallel)
    return spice_part(n + "a", a, b, first, parasitics) +
           spice_part(n + "b", a, b, second, parasitics);
  const std::string inner = n + "_m";
  return spice_part(n + "a", a, inner, first, parasitics) +
         spice_part(n + "b", inner, b, second, parasitics);
}

}  // namespace padtool

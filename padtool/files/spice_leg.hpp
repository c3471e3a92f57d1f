#pragma once
// One resistor of a netlist as the parts it is built from: a single element, or for a leg of
// two parts (legs.hpp) one element per part, named by the resistor's name with "a" and "b"
// appended. Two parts in series meet at an inner node, the resistor's name with "_m" appended
// (local to the subcircuit that holds it); two in parallel both join the resistor's nodes.
//
//   R3 from mid to com as 36 || 1.5k:   R3a mid com 36          R1 from in to mid as 22 + 3.9:
//                                       R3b mid com 1500          R1a in R1_m 22
//                                                                 R1b R1_m mid 3.9
//
// Each part is written by spice_part (spice_parts.hpp), with the parasitics given: every
// physical part has its own inductance and capacitance.

#include <optional>
#include <string>
#include <string_view>

#include "padtool/parts/legs.hpp"
#include "padtool/rf/part_parasitics.hpp"

namespace padtool {

/// `value` is written as it stands when `leg` is none.
std::string spice_resistor(std::string_view name, std::string_view a, std::string_view b,
                           Extended value, const std::optional<Leg>& leg,
                           const Parasitics& parasitics = {});

}  // namespace padtool

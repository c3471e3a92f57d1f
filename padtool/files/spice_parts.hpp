#pragma once
// The SPICE lines of a real part.
//
// A part named R1 between nodes a and b, with its parasitics, becomes
//
//   R1 a R1_l 25.9746926600000        the resistance, up to an inner node
//   LR1 R1_l b 5e-10                  its series inductance (left out when zero)
//   CR1 a b 5e-14                     the capacitance across the part (left out when zero)
//
// Values carry 15 significant digits and never SPICE's letter multipliers (whose "M" means
// milli).

#include <string>
#include <string_view>

#include "numeric/real.hpp"
#include "padtool/rf/part_parasitics.hpp"

namespace padtool {

/// A value as SPICE reads it.
std::string spice_number(Extended value);

/// The part's lines, each ending in a line break.
std::string spice_part(std::string_view name, std::string_view from, std::string_view to,
                       Extended ohms, const Parasitics& parasitics);

}  // namespace padtool

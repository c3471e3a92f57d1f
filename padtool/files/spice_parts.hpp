#pragma once
// The SPICE lines of a real part and of an AC analysis over a sweep.
//
// A part named R1 between nodes a and b, with its parasitics, becomes
//
//   R1 a R1_l 25.9746926600000        the resistance, up to an inner node
//   LR1 R1_l b 5e-10                  its series inductance (left out when zero)
//   CR1 a b 5e-14                     the capacitance across the part (left out when zero)
//
// and the analysis ".ac lin N START STOP" for a linear sweep, which gives padtool's own points,
// or ".ac dec K START STOP" for a logarithmic one, with K points per decade: SPICE takes a
// whole number there, so K is the sweep's density rounded up, and the points are padtool's
// own when N - 1 is a whole number of points per decade ("--freq 1MHz:10GHz --points 81").
// Values carry 15 significant digits and never SPICE's letter multipliers (whose "M" means
// milli).

#include <string>
#include <string_view>

#include "padtool/rf/frequency_grid.hpp"
#include "padtool/rf/part_parasitics.hpp"

namespace padtool {

/// A value as SPICE reads it.
std::string spice_number(Extended value);

/// The part's lines, each ending in a line break.
std::string spice_part(std::string_view name, std::string_view from, std::string_view to,
                       Extended ohms, const Parasitics& parasitics);

/// The .ac card, with its line break.
std::string spice_ac_card(const FrequencyGrid& grid);

}  // namespace padtool

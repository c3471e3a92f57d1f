#pragma once
// Typical parasitics, power ratings and thermal resistances of chip resistors by case size, for
// --package. These are typical figures, not a datasheet's: the series inductance grows with
// the length of the body and of the current path through the pads, the capacitance across the
// part with the area of its end terminations, and both depend as much on the layout around the
// part (pad size, ground clearance, vias) as on the part. Measured values belong in
// --parasitics, which overrides these.
//
// The thermal resistance from the resistive film to the ambient air, in K/W, is as typical and
// as much the board's: copper area under and around the pads carries most of the heat away.
// 0402 to 1206 take the figures one published thin-film series gives (870, 550, 440 and
// 220 K/W), each about a kTypicalRatedRise rise at the size's rated power; the other sizes are
// given that same rise at their rating. Measured values belong in --rth, which overrides these.
//
// The table (chip_package.cpp) runs from 0201 to 2512, plus "ideal": no parasitics and no
// rating, the resistor of the DC figures.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "padtool/rf/part_parasitics.hpp"

namespace padtool {

/// The film's rise above the ambient at a part's rated power, kelvin: what sets the thermal
/// resistance of a size the table gives no figure for, and of a part known only by --rating.
inline constexpr Extended kTypicalRatedRise = 55.0L;

/// The package of parts without parasitics: the resistor of the DC figures.
inline constexpr std::string_view kIdealPackage = "ideal";

struct ChipPackage {
  std::string_view name;
  Parasitics typical;
  std::optional<Extended> rating_watts;  // the usual rating of the size; none for ideal parts
  std::optional<Extended> rth_kelvin_per_watt;  // film to ambient, typical; none for ideal parts
};

/// Every package in the order of the table above.
std::span<const ChipPackage> chip_packages();

/// The package of that name, or none.
const ChipPackage* find_chip_package(std::string_view name);

/// "0201, 0402, 0603, 0805, 1206, 2512, ideal", for help and messages.
std::string chip_package_names();

}  // namespace padtool

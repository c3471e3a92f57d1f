#pragma once
// Typical parasitics and power ratings of thick-film chip resistors by case size, for
// --package. These are typical figures, not a datasheet's: the series inductance grows with
// the length of the body and of the current path through the pads, the capacitance across the
// part with the area of its end terminations, and both depend as much on the layout around the
// part (pad size, ground clearance, vias) as on the part. Measured values belong in
// --parasitics, which overrides these.
//
// The table (chip_package.cpp) runs from 0201 to 2512, plus "ideal": no parasitics and no
// rating, the resistor of the DC figures.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "padtool/rf/part_parasitics.hpp"

namespace padtool {

/// The package of parts without parasitics: the resistor of the DC figures.
inline constexpr std::string_view kIdealPackage = "ideal";

struct ChipPackage {
  std::string_view name;
  Parasitics typical;
  std::optional<Extended> rating_watts;  // the usual rating of the size; none for ideal parts
};

/// Every package in the order of the table above.
std::span<const ChipPackage> chip_packages();

/// The package of that name, or none.
const ChipPackage* find_chip_package(std::string_view name);

/// "0201, 0402, 0603, 0805, 1206, 2512, ideal", for help and messages.
std::string chip_package_names();

}  // namespace padtool

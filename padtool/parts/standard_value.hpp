#pragma once
// Standard resistor values across all decades, the neighbours of a wanted value, and the way a
// parts list writes them.
//
// A value is its significant digits times a power of ten, so it is exact: 4.7 ohms of E24 is
// 47 x 10^-1, 1.05 kilohms of E96 is 105 x 10^1. The values of one series form one ascending
// sequence over every decade (... 8.2, 9.1, 10, 11 ... for E24).
//
// Labels use the multiplier letters k, M, G, T and keep the series' significant digits:
//   47 x 10^-1 -> "4.7"     105 x 10^1 -> "1.05k"     10 x 10^2 -> "1.0k"
//   22 x 10^5  -> "2.2M"    100 x 10^-3 -> "0.100"    475 x 10^-1 -> "47.5"

#include <string>
#include <vector>

#include "padtool/network/topology.hpp"
#include "padtool/parts/e_series.hpp"

namespace padtool {

struct StandardValue {
  int significand = 0;  // the series' digits: 10 to 91, or 100 to 988
  int exponent = 0;     // power of ten applied to them

  /// The value in ohms (exact for exponents 0 to 27; a correctly rounded quotient below 0).
  Extended ohms() const;
  /// The parts-list form described above.
  std::string label() const;

  friend bool operator==(const StandardValue&, const StandardValue&) = default;
};

/// The `per_side` largest values of `series` at or below `wanted` and the `per_side` smallest
/// above it, ascending (2 * per_side values). `wanted` must be positive and finite.
std::vector<StandardValue> neighbouring_values(ESeries series, Extended wanted, int per_side);

}  // namespace padtool

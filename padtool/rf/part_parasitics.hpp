#pragma once
// The parasitics of a real resistor: an inductance L in series with the resistance, the pair
// bridged by a capacitance C (part_model.hpp gives the impedance). Read from the text of
// --parasitics, each key at most once and in either order, at least one of them:
//
//   "L=0.5nH,C=0.05pF"   "C=50fF"   "L=1e-9"
//
// A key left out keeps the value it had (the package's typical figure, or zero). Values are
// checked by the caller against kLargestSeriesHenry and kLargestParallelFarad: far beyond any
// chip part, those bounds keep every impedance finite up to the highest frequency of a sweep.

#include <optional>
#include <string_view>

#include "numeric/real.hpp"

namespace padtool {

using padcalc::Extended;

struct Parasitics {
  Extended series_henry = 0.0_ext;
  Extended parallel_farad = 0.0_ext;

  friend bool operator==(const Parasitics&, const Parasitics&) = default;
};

inline constexpr Extended kLargestSeriesHenry = 1.0_ext;
inline constexpr Extended kLargestParallelFarad = 1.0_ext;

struct ParasiticsSetting {
  std::optional<Extended> series_henry;
  std::optional<Extended> parallel_farad;

  /// `base` with the keys that were given replaced.
  Parasitics applied_to(Parasitics base) const {
    return {series_henry.value_or(base.series_henry), parallel_farad.value_or(base.parallel_farad)};
  }
};

/// None when the text is not one or two of L=INDUCTANCE and C=CAPACITANCE separated by a comma.
std::optional<ParasiticsSetting> read_parasitics(std::string_view text);

}  // namespace padtool

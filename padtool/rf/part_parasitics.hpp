#pragma once
// The parasitics of a real resistor: an inductance L in series with the resistance, the pair
// bridged by a capacitance C (part_model.hpp gives the impedance). A request gives them as text
// (request/parasitics_text.hpp), checked against kLargestSeriesHenry and kLargestParallelFarad:
// far beyond any chip part, those bounds keep every impedance finite up to the highest
// frequency of a sweep.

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

}  // namespace padtool

#pragma once
// The model of a real resistor: the resistance R in series with its inductance L, the pair
// bridged by the capacitance C across the part.
//
//   Z(f) = (R + jwL) || 1/(jwC),   Y(f) = 1/(R + jwL) + jwC,   w = 2 pi f
//
// Worked example: 50 ohms with L = 0.5 nH and C = 0.05 pF at 1 GHz: R + jwL = 50 + j3.1416,
// Y = 0.019921 - j0.00093754 S, Z = 50.086 + j2.3572 ohms. At f = 0 the part is R alone, and
// with no parasitics it is R at every frequency.
//
// A part with R + jwL = 0 (a wire, or a vanishing resistance at DC) has no finite admittance;
// the nodal solve joins its two nodes instead (nodal_solver.hpp).

#include <numbers>

#include "padtool/network/complex_scalar.hpp"
#include "padtool/rf/part_parasitics.hpp"

namespace padtool {

/// w = 2 pi f.
inline Extended angular_frequency(Extended hz) {
  return 2.0_ext * padcalc::kPi * hz;
}

/// R + jwL, the series arm of the part; zero marks a wire.
inline Complex series_arm(double ohms, double henry, double omega) {
  return {ohms, omega * henry};
}

/// Y(f) of the part from its values in double precision; the series arm must not be zero.
inline Complex part_admittance(double ohms, double henry, double farad, double omega) {
  return reciprocal(series_arm(ohms, henry, omega)) + Complex(0.0, omega * farad);
}

/// Y(f) of the part; the series arm must not be zero.
inline Complex part_admittance(Extended ohms, const Parasitics& p, Extended omega) {
  return part_admittance(static_cast<double>(ohms), static_cast<double>(p.series_henry),
                         static_cast<double>(p.parallel_farad), static_cast<double>(omega));
}

/// Z(f) of the part; the series arm must not be zero.
inline Complex part_impedance(Extended ohms, const Parasitics& p, Extended omega) {
  return reciprocal(part_admittance(ohms, p, omega));
}

}  // namespace padtool

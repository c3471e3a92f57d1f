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
// the nodal solve joins its two nodes instead (nodal_scattering.hpp).

#include <cmath>
#include <complex>
#include <numbers>

#include "padtool/rf/part_parasitics.hpp"

namespace padtool {

// The frequency response is worked in double precision: its sixteen significant digits lie far
// beyond any measurement of a part or any figure padtool prints, and the arithmetic runs in the
// processor's vector registers, several times faster than the extended arithmetic of the
// calculator's DC figures, which remain exactly those of the calculator.
using Complex = std::complex<double>;

/// w = 2 pi f.
inline Extended angular_frequency(Extended hz) {
  return 2.0_ext * padcalc::kPi * hz;
}

/// 1 / z without the library's scaled complex division: every impedance padtool meets lies
/// within a hundred decades of one ohm, far inside the range of a double, so the plain
/// conjugate over the squared magnitude neither overflows nor loses digits.
inline Complex reciprocal(Complex z) {
  const double inverse = 1.0 / (z.real() * z.real() + z.imag() * z.imag());
  return {z.real() * inverse, -z.imag() * inverse};
}
inline Extended reciprocal(Extended x) {
  return 1.0_ext / x;
}

/// |z|^2, written out: no library call, the same bits on every machine.
inline double squared_magnitude(const Complex& z) {
  return z.real() * z.real() + z.imag() * z.imag();
}

/// |z| as the square root of |z|^2, which every machine rounds alike (a library's hypot need
/// not); no S-parameter or admittance comes near a double's limits, where hypot's scaling would
/// matter.
inline double magnitude(const Complex& z) {
  return std::sqrt(squared_magnitude(z));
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

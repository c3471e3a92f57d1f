#pragma once
// The complex scalar of a network at a frequency, and its reciprocal.

#include <complex>

namespace padtool {

// The frequency response is worked in double precision: its sixteen significant digits lie far
// beyond any measurement of a part or any figure padtool prints, and the arithmetic runs in the
// processor's vector registers, several times faster than the extended arithmetic of the
// calculator's DC figures, which remain exactly those of the calculator.
using Complex = std::complex<double>;

/// 1 / z without the library's scaled complex division: every impedance padtool meets lies
/// within a hundred decades of one ohm, far inside the range of a double, so the plain
/// conjugate over the squared magnitude neither overflows nor loses digits.
inline Complex reciprocal(Complex z) {
  const double inverse = 1.0 / (z.real() * z.real() + z.imag() * z.imag());
  return {z.real() * inverse, -z.imag() * inverse};
}

}  // namespace padtool

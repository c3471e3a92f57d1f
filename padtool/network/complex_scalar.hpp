#pragma once
// The complex scalar of a network at a frequency, its magnitude and its reciprocal, each written
// out from the four operations and a square root, so that every machine gives the same bits.

#include <cmath>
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
/// |z|^2.
inline double squared_magnitude(const Complex& z) {
  return z.real() * z.real() + z.imag() * z.imag();
}

/// |z| as the square root of |z|^2, which every machine rounds alike (a library's hypot need
/// not); no S-parameter or admittance comes near a double's limits, where hypot's scaling would
/// matter.
inline double magnitude(const Complex& z) {
  return std::sqrt(squared_magnitude(z));
}

/// 1 / z without the library's scaled complex division: every impedance padtool meets lies
/// within a hundred decades of one ohm, far inside the range of a double, so the plain
/// conjugate over the squared magnitude neither overflows nor loses digits.
inline Complex reciprocal(Complex z) {
  const double inverse = 1.0 / squared_magnitude(z);
  return {z.real() * inverse, -z.imag() * inverse};
}

}  // namespace padtool

#pragma once
// The working value of the pad design and the network analysis.
//
// Every step of a design or an analysis assigns its extended-precision result to a working value,
// and that assignment rounds it exactly as a stored real is rounded (40-bit mantissa, nearest, an
// exact tie away from zero, a magnitude below 2^-128 stored as +0). For every value the stored
// real can hold, a WorkingReal therefore *is* that stored real, bit for bit:
//
//   WorkingReal third = 1.0L / 3.0L;   // 0.33333333333348136..., the stored real nearest 1/3
//
// It differs from `Real` only where the stored real has no value at all:
//
//   * a magnitude beyond the largest stored real (about 1.7e38) is kept, rounded to the same
//     40-bit mantissa: WorkingReal(1e40L) holds 1e40 to 40 bits, where Real(1e40L) would be cut
//     to 1.7014118346e38 without a word;
//   * an infinite or undefined result (a division by an exact zero) is kept as it is.
//
// So a step that overflows does not spoil the steps after it with a made-up value: they go on with
// what the arithmetic gave, and the single place that writes a result into the design state
// decides, with `Real::checked`, what to store when that result has no stored value.

#include "numeric/real.hpp"

namespace padcalc {

/// Rounds to the 40-bit stored mantissa; keeps the magnitude when it lies beyond the stored range,
/// and keeps infinities and NaN unchanged.
Extended round_to_working(Extended x) noexcept;

class WorkingReal {
 public:
  WorkingReal(Extended x) noexcept : value_(round_to_working(x)) {}  // NOLINT: implicit by design
  WorkingReal(Real r) noexcept : value_(r) {}                        // NOLINT: already rounded

  operator Extended() const noexcept { return value_; }  // NOLINT: implicit by design

 private:
  Extended value_;
};

}  // namespace padcalc

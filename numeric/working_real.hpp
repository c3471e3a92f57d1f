#pragma once
// The working value of the pad design and the network analysis: a stored real that keeps
// magnitudes beyond the stored range.
//
// Every step of a design or an analysis assigns its extended-precision result to a working value,
// and that assignment rounds it exactly as a stored real is rounded (40-bit mantissa, nearest, an
// exact tie away from zero). For every value a stored real can hold, from 2^-128 to about 1.7e38
// in magnitude, and for zero, a WorkingReal therefore *is* that stored real, bit for bit:
//
//   WorkingReal third = 1.0_ext / 3;   // 0.33333333333348491..., the stored real nearest 1/3
//
// It differs from `Real` only where a stored real would lose the value:
//
//   * a magnitude beyond the largest stored real is kept, rounded to the same 40-bit mantissa:
//     WorkingReal(1e40_ext) holds 1.0000000000001039e40, where Real(1e40_ext) would be cut to
//     1.7014118346e38 without a word;
//   * a magnitude below 2^-128 (about 2.9e-39) is kept likewise, where a stored real becomes 0:
//     a load power of 1e-45 W is still a power, not none;
//   * an infinite or undefined result (a division by an exact zero) is kept as it is.
//
// The extended type's own range (about 1e-4951 to 1e4932) is far beyond anything the steps reach.
// So a step whose value a stored real cannot hold does not spoil the steps after it with a
// made-up value: they go on with what the arithmetic gave, and the one place that writes each
// result into the design state decides what to store (with `Real::checked`).

#include <optional>

#include "numeric/real.hpp"

namespace padcalc {

/// The rounding of a value that has no stored real: the 40-bit mantissa with the value's own
/// exponent; infinities and NaN unchanged.
Extended round_beyond_stored_range(Extended x) noexcept;

/// Rounds to the 40-bit stored mantissa, keeping magnitudes beyond the stored range at either end
/// and leaving infinities and NaN unchanged. Zero is +0. Inline: every step of a design or an
/// analysis goes through it.
inline Extended round_to_working(Extended x) noexcept {
  const std::optional<Real> stored = Real::checked(x);
  if (stored && (*stored != 0 || x == 0))
    return *stored;  // within the range, or zero
  return round_beyond_stored_range(x);
}

class WorkingReal {
 public:
  WorkingReal(Extended x) noexcept : value_(round_to_working(x)) {}  // NOLINT: implicit by design
  WorkingReal(Real r) noexcept : value_(r) {}                        // NOLINT: already rounded

  operator Extended() const noexcept { return value_; }  // NOLINT: implicit by design

 private:
  Extended value_;
};

}  // namespace padcalc

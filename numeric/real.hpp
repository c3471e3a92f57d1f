#pragma once
// The stored real.
//
// Every quantity of the calculator is evaluated in extended precision (64-bit mantissa, each
// operation rounded to nearest-even) while an expression is being worked out, and rounded to a
// shorter "stored real" whenever it is assigned to a variable or returned from a function:
//
//   * mantissa: 40 bits (a leading 1 and 39 stored bits),
//   * magnitudes from 2^-128 (about 2.94e-39) to (2 - 2^-39) * 2^126 (about 1.70e38),
//   * rounding to the nearest stored real; an exact tie goes to the one further from zero,
//   * a magnitude below 2^-128 (after rounding) is stored as +0; there is no negative zero,
//   * a magnitude above the largest stored real has no representation.
//
// Worked examples (the decimal forms are exact):
//
//   0.001          -> 0.000999999999999445766...  (the 40-bit neighbour just below)
//   9999999999.99  -> 9999999999.984375           (spacing 2^-6 at 2^33; .99 lies nearer .984375)
//   1 + 2^-40      -> 1 + 2^-39                   (an exact tie: away from zero)
//
// Ties: between 1 and 1 + 2^-39 the midpoint 1 + 2^-40 is an exact tie and rounds away from
// zero, to 1 + 2^-39; likewise -1 - 2^-40 becomes -1 - 2^-39. Just below the midpoint
// (1 + 2^-40 - 2^-63) rounds down to 1.
//
// `Real` is a value type that holds only stored reals. It converts implicitly to `Extended`, so
// any expression over Reals is computed in extended precision, and it is built implicitly from
// `Extended`, so the single rounding happens at the assignment:
//
//   R3 = sqrt(RS * RL) / SINH(THETA);   // product, root and quotient in extended, one rounding
//
// `Extended` is the x87 long double where the compiler has it and the same format in software
// elsewhere (numeric/extended.hpp says which a build has and why both give the same bits); the
// rounding below works on the format's bits, which both share.
//
// A value beyond the stored range cannot be stored. `Real::checked` reports that case; the
// implicit conversion, which cannot report, saturates to the largest stored magnitude with the
// value's sign (and turns a NaN into 0), so that it never yields inf or nan. Code that can meet
// such values decides explicitly what to store, through `checked` or `fits`.

#include <cstdint>
#include <optional>

#include "numeric/extended.hpp"

namespace padcalc {

namespace real_detail {

/// Outcome of rounding an extended value to the stored format.
struct Rounded {
  Extended value;  // the stored real (meaningful only when `fits`)
  bool fits;       // false: the magnitude is beyond the largest stored real, or NaN
};

/// Rounds to 40 mantissa bits, nearest, ties away from zero; underflow gives +0.
Rounded round_to_stored(Extended x) noexcept;

}  // namespace real_detail

class Real {
 public:
  static constexpr int kMantissaBits = 40;
  static constexpr int kMinExponent = -128;  // smallest magnitude 2^-128
  static constexpr int kMaxExponent = 126;   // largest magnitude (2 - 2^-39) * 2^126

  /// Largest stored magnitude, (2 - 2^-39) * 2^126, about 1.7014118346e38.
  static constexpr Extended max() noexcept {
    return (2.0_ext - 1.0_ext / Extended(1ULL << 39)) * 0x1p126_ext;
  }
  /// Smallest positive stored magnitude, 2^-128, about 2.9387358771e-39.
  static constexpr Extended min_positive() noexcept { return 0x1p-128_ext; }

  constexpr Real() noexcept = default;

  /// Rounds `x` to the nearest stored real. Saturates beyond the range (see header note).
  Real(Extended x) noexcept : value_(saturate(x)) {}  // NOLINT: implicit by design

  /// The stored value, exactly, as an extended value.
  constexpr operator Extended() const noexcept { return value_; }  // NOLINT: implicit by design

  /// Rounds `x`, or reports that it cannot be stored (beyond the range, infinite or NaN).
  static std::optional<Real> checked(Extended x) noexcept {
    const real_detail::Rounded r = real_detail::round_to_stored(x);
    if (!r.fits)
      return std::nullopt;
    Real out;
    out.value_ = r.value;
    return out;
  }

  /// True when `x` rounds to a representable stored real.
  static bool fits(Extended x) noexcept { return real_detail::round_to_stored(x).fits; }

 private:
  static Extended saturate(Extended x) noexcept {
    const real_detail::Rounded r = real_detail::round_to_stored(x);
    if (r.fits)
      return r.value;
    if (x != x)
      return 0.0_ext;  // NaN
    return x < 0 ? -max() : max();
  }

  Extended value_ = 0.0_ext;
};

}  // namespace padcalc

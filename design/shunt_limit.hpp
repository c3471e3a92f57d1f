#pragma once
// The limit on the Pi pad's shunt resistors.
//
// Near the minimum loss the T arm on the side of the smaller resistance passes through zero, and
// the delta shunt that divides by it grows without bound (and turns negative below the minimum).
// A shunt whose stored magnitude exceeds 9999999999.99 ohms is replaced by that limit as a stored
// real, 9999999999.984375, positive whatever the sign of the quotient. A quotient that has no
// stored value at all, because the arm is exactly zero or the magnitude is beyond the stored
// range, lies beyond the limit as well and takes the same value.
//
//   stored quotient               -> shunt
//   9999999999.984375             -> 9999999999.984375 (left alone: not above 9999999999.99)
//   10000000000 (next stored)     -> 9999999999.984375
//   -9999999999.984375            -> -9999999999.984375 (left alone)
//   -4.7e14                       -> 9999999999.984375 (positive)
//   anything / 0                  -> 9999999999.984375

#include "numeric/real.hpp"

namespace padcalc {

/// The test limit, compared with the magnitude of the stored quotient.
inline constexpr Extended kShuntTestLimit = 9999999999.99_ext;
/// The replacement value, 9999999999.99 as a stored real (shown as 9999999999.98).
inline constexpr Extended kShuntReplacement = 9999999999.984375_ext;

/// The shunt resistor sum_of_products / opposite_arm, rounded to a stored real and limited.
Real limited_shunt(Extended sum_of_products, Extended opposite_arm) noexcept;

}  // namespace padcalc

#pragma once
// What the pad design stores where its arithmetic has no stored result.
//
// The design steps themselves have no guards. Two things can leave them without a result in the
// range of a stored real, and both are settled here and nowhere else:
//
// 1. An attenuation of zero. SINH(THETA) and TANH(THETA) are then 0 and every resistor would be a
//    division by zero. This happens for DB1 = 0 and for any DB1 so close to zero (below about
//    2e-19 dB either side) that exp(THETA) and exp(-THETA) come out equal. Such an attenuation is
//    designed as the lowest attenuation the program designs for anywhere else, 0.001 dB:
//    THETA = 0.001 / CF, the pads become those of DB1 = 0.001 (R3 = 434294.48 ohms for 50 ohms).
//    DB1 itself is left as it is. A negative attenuation away from that, even a tiny one such as
//    -1e-15 dB, is designed as it comes.
//
// 2. A resistor beyond the largest stored real (about 1.7e38 ohms), with very large source and
//    load resistances or an attenuation just below zero. The steps run on working values, which
//    keep such a magnitude (see working_real.hpp), so every other value of the design is the one
//    the steps give with a stored real of unlimited range; only the resistor that cannot be held
//    is stored as the largest stored magnitude with its sign, the stored real nearest to it.
//    RS = RL = 1e35 at 0.001 dB: R3 (8.7e38) is stored as 1.7014118346e38, R1 and R2 keep their
//    5.8e30. The Pi design's sum of products leaves the range whenever RS * RL does (RS = RL =
//    2e19: 4e38); kept as a working value, it still gives RC = 2.846e19 at 10 dB, while RA and RB
//    exceed the shunt limit and take its replacement value.
//
// THETA, DBMINLOSS and DBMISMATCH always have stored values: RS and RL lie between 1 ohm and
// 1.7e38 ohms, so the attenuation in nepers, the minimum loss (below 390 dB) and the mismatch loss
// (below 380 dB) stay far inside the range.

#include "numeric/real.hpp"

namespace padcalc {

/// The attenuation designed for in place of a zero one: 0.001 dB as a stored real.
Real lowest_design_attenuation() noexcept;

/// True when THETA is zero or too small for exp to tell from zero (SINH(THETA) is exactly 0).
bool attenuation_is_zero(Real THETA) noexcept;

/// The stored value of a designed resistor: R itself when it has a stored real, otherwise the
/// largest stored magnitude with the sign of R.
Real stored_resistance(Extended R) noexcept;

}  // namespace padcalc

#pragma once
// The last steps of both network analyses: a power ratio in decibels and a power as a share of
// the pad's input power, with what the analysis stores where they have no stored result.
//
// Attenuation: ln(PIN / POUT) * 4.342945, the factor being 10 / ln 10 shortened to seven digits
// and held in extended precision (it is not the design's CF / 2). A pad designed for an
// attenuation analyses back to that attenuation times 1.0000000417: 10.00000042 dB for 10 dB.
//
// Share: watts * 100 / PIN, the multiplication first. The watts in a resistor are the voltage
// across it, formed once, times itself, over the resistance: square(VIN - V2) / R1.
//
// Where the arithmetic has no stored result. The working values (numeric/working_real.hpp) keep
// what the arithmetic gives, also a load power below the smallest stored real, so PIN and POUT
// arrive here as the circuit has them; these two functions decide what is stored:
//
// * Attenuation: it rises with the ratio PIN / POUT, and it is stored within the span of ratios
//   that two stored powers can form, +-767.63 dB (ln(Real::max() / 2^-128) * 4.342945), which
//   the other pad's design can take (its SINH stays in range up to 770.6 dB):
//     - a positive ratio gives ln(PIN / POUT) * 4.342945, limited to that span. A load power too
//       small to store still gives the attenuation the circuit has: 362.37 dB for the matched
//       50-ohm 10 dB Pi pad with RC = 6e19 ohms. Series resistors of 1e38 ohms, about 1090 dB,
//       give the top of the span, +767.63 dB;
//     - a ratio of zero, below zero or undefined has no attenuation in the usual sense and is
//       stored as 0 dB. This is the network that takes no power from the source or hands power
//       back to it: an input resistance of zero, below zero or without bound, or a source loop
//       of zero resistance; for instance RS = 50, RL = 200, R1 = -430.4614966, R2 = 10,
//       R3 = 866.6731060, whose PIN / POUT is -2.017. The other pad is then designed for the
//       0.001 dB floor (a zero attenuation is designed for 0.001 dB), so it stays an ordinary
//       pad instead of one for an attenuation that means nothing, and the next pass clamps the
//       shown 0.000 dB back to 0.001 dB.
// * Share: a share that the arithmetic leaves infinite or undefined is 0 %. That is the power in
//   a resistor of exactly zero ohms (0/0, or a rounding residue over 0), which dissipates
//   nothing, and every share of an input power of exactly zero or without a value, which has
//   nothing to share. A finite share, also of a negative input power, is stored as it comes, one
//   beyond the stored range as the largest stored magnitude with its sign, one below it as 0.

#include <limits>

#include "numeric/real.hpp"

namespace padcalc {

static_assert(std::numeric_limits<Extended>::is_iec559,
              "the analysis lets a division by zero give an infinity or a NaN and sorts it out in "
              "attenuation_decibels and power_share");

/// Decibels per neper of a power ratio, 10 / ln 10 to seven significant digits.
inline constexpr Extended kPowerDecibelsPerNeper = 4.342945_ext;

/// A voltage difference, formed once, times itself.
inline Extended square(Extended difference) {
  return difference * difference;
}

/// The widest attenuation stored, ln(Real::max() / 2^-128) * 4.342945 as a stored real.
inline constexpr Extended kWidestAttenuation = 767.626520929858088493347167969_ext;

/// ln(PIN / POUT) * 4.342945 within +-kWidestAttenuation; 0 for a ratio that is not positive.
Real attenuation_decibels(Extended PIN, Extended POUT) noexcept;

/// watts * 100 / PIN as a stored real; 0 where that has no finite value.
Real power_share(Extended watts, Extended PIN) noexcept;

}  // namespace padcalc

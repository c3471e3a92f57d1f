#pragma once
// The limits that the working values obey, shared by every layer that enters, steps or designs
// them.
//
// The attenuation is kept within 0.001 to 80 dB: below 0.001 dB the series arms of a pad grow
// beyond any part one can buy (a 50-ohm pad at 0.001 dB has a shunt of about 434 kilohms), and
// above 80 dB the signal through a resistive pad drowns in leakage around it. Source and load
// stay at 1 ohm or more and a typed resistor at 0.00001 ohm or more, so that no step of the
// design or the analysis divides by zero or takes the root of a negative value.
//
// Every limit is applied as a stored real: the clamp stores 0.001 as 0.000999999999999445766,
// and a typed 0.001 compares equal to it.
//
//   DB1 before   clamp_attenuation(DB1)
//   0.0005       0.000999999999999445766   (the lower limit, stored)
//   0.001        0.000999999999999445766   (unchanged)
//   95           80
//   -3           0.000999999999999445766   (the lower bound is tested first)

#include "numeric/real.hpp"

namespace padcalc {

/// The smallest attenuation a pass designs for, dB.
inline constexpr Extended kLowestAttenuation = 0.001_ext;
/// The largest attenuation a pass designs for, dB.
inline constexpr Extended kHighestAttenuation = 80.0_ext;
/// The smallest source or load resistance, ohms.
inline constexpr Extended kLowestTermination = 1.0_ext;
/// The smallest resistor a user may type, ohms.
inline constexpr Extended kLowestTypedResistor = 0.00001_ext;

/// DB1 brought into [kLowestAttenuation, kHighestAttenuation], the lower bound first.
inline Real clamp_attenuation(Real DB1) noexcept {
  const Real lowest = kLowestAttenuation;
  const Real highest = kHighestAttenuation;
  if (DB1 < lowest)
    DB1 = lowest;
  if (DB1 > highest)
    DB1 = highest;
  return DB1;
}

/// True when an attenuation lies within the designable range as the clamp judges it.
inline bool attenuation_in_range(Real DB1) noexcept {
  return clamp_attenuation(DB1) == DB1;
}

}  // namespace padcalc

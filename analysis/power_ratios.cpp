#include "analysis/power_ratios.hpp"

#include <cmath>

namespace padcalc {

Real attenuation_decibels(Extended PIN, Extended POUT) noexcept {
  constexpr Extended widest = kWidestAttenuation;
  const Extended ratio = PIN / POUT;
  if (!(ratio > 0))
    return 0.0_ext;  // zero, negative or NaN: no power flows through the pad the usual way
  const Extended dB = log(ratio) * kPowerDecibelsPerNeper;
  if (dB > widest)
    return widest;  // also an infinite ratio
  if (dB < -widest)
    return -widest;
  return dB;
}

Real power_share(Extended watts, Extended PIN) noexcept {
  const Extended share = watts * 100 / PIN;
  if (!isfinite(share))
    return 0.0_ext;
  return share;  // beyond the stored range: the largest stored magnitude with its sign
}

}  // namespace padcalc

#pragma once
// One draw of the Monte Carlo (monte_carlo.hpp): a resistor's deviation from its value, as a
// fraction. Every spread of a run draws this way, one deviation per resistor in part order.
//
//   uniform  anywhere in the tolerance band, evenly: t u with u uniform in [-1, 1). The
//            cautious model for parts sorted into a tolerance class, and the default.
//   normal   a bell centred on the value with the tolerance at three standard deviations,
//            truncated at the band: t z / 3, z drawn from the standard normal until |z| <= 3.
//            The model for parts from a process that holds the tolerance at 3 sigma.
//
// Uniform numbers are made from the top 53 bits of one number of the 64-bit Mersenne Twister,
// so a seed gives the same trials on every platform; the normal ones from pairs of them by the
// polar method (square root and logarithm only, no library distribution, whose algorithm each
// standard library chooses for itself).

#include <cmath>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "padtool/network/topology.hpp"

namespace padtool {

enum class Distribution { kUniform, kNormal };

/// The standard deviations from the value to the edge of the band, for the normal draw.
inline constexpr Extended kToleranceSigmas = 3.0_ext;

inline Extended symmetric_unit(std::mt19937_64& engine) {
  const std::uint64_t bits = engine() >> 11;
  return 2.0_ext * static_cast<Extended>(bits) * 0x1p-53_ext - 1.0_ext;
}

/// A standard normal number within +-kToleranceSigmas (the polar method, rejecting the tails).
inline Extended truncated_normal(std::mt19937_64& engine) {
  for (;;) {
    const Extended u = symmetric_unit(engine), v = symmetric_unit(engine);
    const Extended s = u * u + v * v;
    if (!(s > 0.0_ext && s < 1.0_ext))
      continue;
    // The software log in every build: the draws, and so the percentiles written to their last
    // digit, are the same on every machine.
    const Extended z = u * padcalc::sqrt(-2.0_ext * padcalc::portable_log(s) / s);
    if (padcalc::fabs(z) <= kToleranceSigmas)
      return z;
  }
}

/// One resistor's deviation, as a fraction of its value, within +-tolerance.
inline Extended draw_deviation(std::mt19937_64& engine, Extended tolerance,
                               Distribution distribution) {
  if (distribution == Distribution::kNormal)
    return tolerance * truncated_normal(engine) / kToleranceSigmas;
  return tolerance * symmetric_unit(engine);
}

/// "uniform", "normal": the --distribution words.
inline std::string_view distribution_name(Distribution distribution) {
  return distribution == Distribution::kNormal ? "normal" : "uniform";
}

}  // namespace padtool

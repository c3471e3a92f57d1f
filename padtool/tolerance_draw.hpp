#pragma once
// The draws of the Monte Carlo runs: the 64-bit Mersenne Twister, and from each of its numbers
// a deviation uniform in [-1, 1) made from the top 53 bits, so a seed gives the same trials on
// every platform.

#include <cstdint>
#include <random>

#include "numeric/real.hpp"

namespace padtool {

/// Uniform in [-1, 1) from the top 53 bits of one draw.
inline padcalc::Extended symmetric_unit(std::mt19937_64& engine) {
  const std::uint64_t bits = engine() >> 11;
  return 2.0L * static_cast<padcalc::Extended>(bits) * 0x1p-53L - 1.0L;
}

}  // namespace padtool

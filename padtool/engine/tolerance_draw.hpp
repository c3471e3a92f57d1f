#pragma once
// One draw of the Monte Carlo (monte_carlo.hpp): uniform in [-1, 1) from the top 53 bits of
// one number of the 64-bit Mersenne Twister, so that a seed gives the same trials on every
// platform. Every spread of a run draws this way, one number per resistor in part order.

#include <cstdint>
#include <random>

#include "padtool/network/topology.hpp"

namespace padtool {

inline Extended symmetric_unit(std::mt19937_64& engine) {
  const std::uint64_t bits = engine() >> 11;
  return 2.0L * static_cast<Extended>(bits) * 0x1p-53L - 1.0L;
}

}  // namespace padtool

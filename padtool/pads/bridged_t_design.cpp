#include "padtool/pads/bridged_t_design.hpp"

#include <cmath>

namespace padtool {

BridgedTDesign design_bridged_t(padcalc::Real impedance, padcalc::Real loss_db) {
  using padcalc::Extended;
  // K - 1 straight from expm1: at 0.001 dB, K - 1 is 1.15e-4 and a subtraction from K would
  // lose four of its digits.
  const Extended k_minus_one = std::expm1(static_cast<Extended>(loss_db) * std::log(10.0L) / 20.0L);
  const Extended z = impedance;
  return {.series = impedance, .bridge = z * k_minus_one, .shunt = z / k_minus_one};
}

}  // namespace padtool

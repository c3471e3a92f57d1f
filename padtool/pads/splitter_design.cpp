/*
 * Computes the star splitter's arm and loss in extended precision: 50 ohms, 2 ways gives 50 · 1/3
 * ≈ 16.667 ohms.
 */
#include "padtool/pads/splitter_design.hpp"

#include <cmath>

namespace padtool {

padcalc::Real splitter_arm(padcalc::Real impedance, int ways) {
  const padcalc::Extended n = ways;
  return static_cast<padcalc::Extended>(impedance) * (n - 1.0L) / (n + 1.0L);
}

padcalc::Extended splitter_loss_db(int ways) {
  return 20.0L * std::log10(static_cast<padcalc::Extended>(ways));
}

}  // namespace padtool

/*
 * Splits an input power among the resistors and the load by their percentage shares, and converts
 * between dBm and watts. Example: 30 dBm is 10^3 / 1000 = 1 W, and 1 W is 10 log10(1000) = 30 dBm.
 */
#include "padtool/parts/power_budget.hpp"

#include <cmath>

namespace padtool {

PowerBudget power_budget(const NetworkFigures& figures, Extended input_watts) {
  PowerBudget budget;
  budget.input_watts = input_watts;
  for (const Real share : figures.shares_percent)
    budget.resistor_watts.push_back(input_watts * share / 100.0_ext);
  budget.load_watts = input_watts * figures.load_share_percent / 100.0_ext;
  return budget;
}

Extended dbm_to_watts(Extended dbm) {
  return padcalc::pow(10.0_ext, dbm / 10.0_ext) / 1000.0_ext;
}

Extended watts_to_dbm(Extended watts) {
  return 10.0_ext * padcalc::log10(watts * 1000.0_ext);
}

}  // namespace padtool

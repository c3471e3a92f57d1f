/*
 * Turns a network's power shares, each a percent of the input, into watts for each resistor and
 * for the load, and converts between dBm and watts.
 */
#include "padtool/engine/power_budget.hpp"

#include <cmath>

namespace padtool {

PowerBudget power_budget(const NetworkFigures& figures, Extended input_watts) {
  PowerBudget budget;
  budget.input_watts = input_watts;
  for (const Real share : figures.shares_percent)
    budget.resistor_watts.push_back(input_watts * share / 100.0L);
  budget.load_watts = input_watts * figures.load_share_percent / 100.0L;
  return budget;
}

Extended dbm_to_watts(Extended dbm) {
  // For example, 30 dBm gives 10^3 / 1000 = 1 W, and 0 dBm gives 1 mW.
  return std::pow(10.0L, dbm / 10.0L) / 1000.0L;
}

Extended watts_to_dbm(Extended watts) {
  // This is the inverse: 1 W gives 10 · log10(1000) = 30 dBm.
  return 10.0L * std::log10(watts * 1000.0L);
}

}  // namespace padtool

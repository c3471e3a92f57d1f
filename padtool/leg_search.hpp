#pragma once
// Chooses legs of one or two standard parts (legs.hpp) for a pad's three resistors together:
// the kLegsPerSide legs below and above each exact value, every combination scored as the
// single-value search scores them (combination_search.hpp). A resistor that a minimum-loss pad
// leaves as a wire or an open circuit keeps its designed value, as in that search.
//
// Worked example: the 50-ohm 10 dB T pad (25.975, 25.975, 35.136 ohms) in E24 takes
// 27 || 680, 13 + 13 and 36 || 1.5k: 9.9991 dB with the ports at 50.006 and 50.034 ohms, where
// the best single E24 values (22, 27, 33) give 10.0096 dB but leave the input at 45.1 ohms.

#include <array>
#include <optional>

#include "padtool/legs.hpp"
#include "padtool/standard_value_search.hpp"

namespace padtool {

struct LegChoice {
  ESeries series = ESeries::kE96;
  std::array<std::optional<Leg>, 3> legs;  // none: kept as designed
  PadNetwork network;                      // the pad with the legs' values in place
  Extended score_db = 0;
  int combinations = 0;
};

/// `exact` must have no negative resistor (see resistor_condition.hpp).
LegChoice choose_legs(const PadNetwork& exact, const SearchGoal& goal);

}  // namespace padtool

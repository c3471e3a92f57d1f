#pragma once
// Chooses standard values for a pad: all three resistors together, among the neighbouring
// standard values of each exact value (kNeighboursPerSide below and above), so that one
// resistor's rounding can make up for another's.
//
// Each combination is scored in dB, the lower the better:
//
//   score = |attenuation - wanted| + 0.1 * (shortfall_in + shortfall_out)
//
// where the attenuation is the calculator's analysis of the combination and a shortfall is how
// far a port's return loss lies below the required minimum (0 when it meets it). So a set that
// meets the required return loss at both ports is judged by its attenuation alone, and one that
// does not pays 0.1 dB of attenuation error for every dB it misses. Equal scores go to the set
// whose worse port has the higher return loss. Worked example: the 50-ohm 10 dB T pad in E24
// (exact 25.97, 25.97, 35.14) with 30 dB required comes out as 27, 24 and 36 ohms.

#include <array>

#include "padtool/e_series.hpp"
#include "padtool/pad_network.hpp"
#include "padtool/standard_value.hpp"

namespace padtool {

inline constexpr int kNeighboursPerSide = 3;
inline constexpr Extended kShortfallWeight = 0.1L;

struct SearchGoal {
  ESeries series = ESeries::kE96;
  Extended attenuation_db = 0;          // the attenuation the pad was designed for
  Extended min_return_loss_db = 30.0L;  // required at both ports
};

struct StandardChoice {
  ESeries series = ESeries::kE96;
  std::array<StandardValue, 3> values;
  PadNetwork network;  // the exact pad with the standard values in place
  Extended score_db = 0;
  int combinations = 0;  // how many sets were compared
};

/// `exact` must hold three positive, finite values (see resistor_condition.hpp).
StandardChoice choose_standard_values(const PadNetwork& exact, const SearchGoal& goal);

}  // namespace padtool

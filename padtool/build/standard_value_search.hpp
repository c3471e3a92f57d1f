#pragma once
// Chooses standard values for a pad: all its resistors together, among the neighbouring
// standard values of each exact value (kNeighboursPerSide below and above), so that one
// resistor's rounding can make up for another's.
//
// Each combination is scored in dB, the lower the better:
//
//   score = |attenuation - wanted| + 2 dB * (|G_in| + |G_out| + ...)
//
// where the attenuation is the analysis of the combination (network_evaluation.hpp) and the G
// are the reflection coefficients at the ports (port_match.hpp). The weight makes a resistor's
// error cost about as much through the match it spoils as through the attenuation it shifts: a
// port at 30 dB return loss (|G| = 0.032) counts like 0.063 dB of attenuation error, one at
// 50 dB (|G| = 0.003) like 0.006 dB. So a set whose errors cancel in the attenuation but leave
// the ports mismatched loses to one that is close everywhere. Equal scores go to the set whose
// worst port has the higher return loss, and then to the set met first (combinations are
// compared with the last part's candidates changing fastest).
//
// Worked example: the 75-to-50-ohm minimum-loss pad (43.30 and 86.60 ohms) in E96 comes out as
// 43.2 and 86.6 ohms; 41.2 and 82.5 would give the attenuation as closely but only 35 dB of
// return loss.
//
// A minimum-loss pad is an L network: its vanishing T series resistor (a wire) or its Pi shunt
// at the design limit (an open circuit) keeps its designed value, and only the other resistors
// are searched (36 combinations in place of 216 for a three-part pad).

#include <optional>
#include <vector>

#include "padtool/build/e_series.hpp"
#include "padtool/build/standard_value.hpp"
#include "padtool/network/pad_network.hpp"

namespace padtool {

inline constexpr int kNeighboursPerSide = 3;
inline constexpr Extended kReflectionWeightDb = 2.0L;

struct SearchGoal {
  ESeries series = ESeries::kE96;
  Extended attenuation_db = 0;  // the attenuation the pad was designed for
};

struct StandardChoice {
  ESeries series = ESeries::kE96;
  std::vector<std::optional<StandardValue>> values;  // part order; none: kept as designed
  PadNetwork network;  // the exact pad with the standard values in place
  Extended score_db = 0;
  int combinations = 0;  // how many sets were compared
};

/// `exact` must have no negative resistor (see resistor_condition.hpp).
StandardChoice choose_standard_values(const PadNetwork& exact, const SearchGoal& goal);

}  // namespace padtool

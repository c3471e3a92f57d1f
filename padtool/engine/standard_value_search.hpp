#pragma once
// Chooses standard values for a pad: all its resistors together, among the neighbouring
// standard values of each exact value (kNeighboursPerSide below and above), so that one
// resistor's rounding can make up for another's. With legs of two parts (`SearchGoal::legs` 2)
// each resistor may be one standard part or two in series or in parallel (legs.hpp): the
// candidates are then the kLegsPerSide legs below and above each exact value, scored alike.
// A part ganged to another (topology.hpp: balanced halves, splitter arms) takes the value
// chosen for that part; only the parts of their own are searched.
//
// Each combination is scored in dB, the lower the better:
//
//   score = |attenuation - wanted| + 2 dB * (|G_in| + |G_out| + ...)
//
// where the attenuation is the analysis of the combination (network_evaluation.hpp) and the G
// are the reflection coefficients at the ports (port_match.hpp), each against the resistance
// the port should show: its termination where the exact pad is matched (kMatchedReturnLossDb
// or better), else the resistance the exact pad shows there (the unmatched side of an L pad
// matched on one side only). The weight makes a resistor's
// error cost about as much through the match it spoils as through the attenuation it shifts: a
// port at 30 dB return loss (|G| = 0.032) counts like 0.063 dB of attenuation error, one at
// 50 dB (|G| = 0.003) like 0.006 dB. So a set whose errors cancel in the attenuation but leave
// the ports mismatched loses to one that is close everywhere. Equal scores go to the set whose
// worst port has the higher return loss, then to the set of fewer parts, and then to the set
// met first (combinations are compared with the last part's candidates changing fastest;
// combination_search.hpp).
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

#include "padtool/engine/e_series.hpp"
#include "padtool/engine/legs.hpp"
#include "padtool/engine/standard_value.hpp"
#include "padtool/network/pad_network.hpp"

namespace padtool {

inline constexpr int kNeighboursPerSide = 3;
inline constexpr Extended kReflectionWeightDb = 2.0L;
/// The return loss from which a port of the exact pad counts as matched, dB. A designed pad's
/// matched ports reach 200 dB and more; the unmatched side of a one-side L pad stays far below.
inline constexpr Extended kMatchedReturnLossDb = 100.0L;

/// One standard part per resistor, or up to two (--legs).
inline constexpr int kMostLegParts = 2;

struct SearchGoal {
  ESeries series = ESeries::kE96;
  Extended attenuation_db = 0;  // the attenuation the pad was designed for
  int legs = 1;                 // parts a resistor may be built from: 1 or kMostLegParts
};

struct StandardChoice {
  ESeries series = ESeries::kE96;
  std::vector<std::optional<Leg>> values;  // part order; none: kept as designed
  PadNetwork network;                      // the exact pad with the standard values in place
  Extended score_db = 0;
  int combinations = 0;  // how many sets were compared
};

/// `exact` must have no negative resistor (see resistor_condition.hpp).
StandardChoice choose_standard_values(const PadNetwork& exact, const SearchGoal& goal);

}  // namespace padtool

#pragma once
// Chooses standard values for a pad: all its resistors together, among the neighbouring
// standard values of each exact value (kNeighboursPerSide below and above), so that one
// resistor's rounding can make up for another's. With legs of two parts (`SearchGoal::legs` 2)
// each resistor may be one standard part or two in series or in parallel (legs.hpp): the
// candidates are then the kLegsPerSide legs below and above each exact value, scored alike.
// A part ganged to another (topology.hpp: balanced halves, splitter arms) takes the value
// chosen for that part; only the parts of their own are searched.
//
// Each combination is scored in dB by the preference asked for (value_preference.hpp), from its
// attenuation (network_evaluation.hpp) and the return loss at each port (port_match.hpp), each
// against the resistance the port should show: its termination where the exact pad is matched
// (kPerfectMatchDb or better, port_match.hpp:
// a designed pad's matched ports reach 200 dB and more), else the resistance the exact pad shows
// there (the unmatched side of an L pad matched on one side only). A lowest return loss asked for
// (--min-return-loss) is a hard limit at the ports the exact pad matches: a set that meets it
// beats every set that does not, and when none meets it the best of the rest is chosen and
// `meets_return_loss` says so. Equal scores go to the set whose worst port has the higher
// return loss, then to the set of fewer parts, and then to the set met first (combinations are
// compared with the last part's candidates changing fastest; combination_search.hpp).
//
// Worked example: the 75-to-50-ohm minimum-loss pad (43.30 and 86.60 ohms) in E96 comes out as
// 43.2 and 86.6 ohms; 41.2 and 82.5 would give the attenuation as closely but only 35 dB of
// return loss.
//
// With the balanced preference between equal terminations, parts the exact design gives the
// same value are ganged as the topology's own gangs are: the 10 dB T pad's R1 and R2 take one
// value, and 36 combinations are compared in place of 216.
//
// A minimum-loss pad is an L network: its vanishing T series resistor (a wire) or its Pi shunt
// at the design limit (an open circuit) keeps its designed value, and only the other resistors
// are searched (36 combinations in place of 216 for a three-part pad).

#include <optional>
#include <vector>

#include "padtool/network/pad_network.hpp"
#include "padtool/parts/combination_search.hpp"
#include "padtool/parts/e_series.hpp"
#include "padtool/parts/legs.hpp"
#include "padtool/parts/resistor_condition.hpp"
#include "padtool/parts/standard_value.hpp"
#include "padtool/parts/value_preference.hpp"

namespace padtool {

inline constexpr int kNeighboursPerSide = 3;

/// One standard part per resistor, or up to two (--legs).
inline constexpr int kMostLegParts = 2;

struct SearchGoal {
  ESeries series = ESeries::kE96;
  Extended attenuation_db = 0;  // the attenuation the pad was designed for
  int legs = 1;                 // parts a resistor may be built from: 1 or kMostLegParts
  Preference prefer = Preference::kBalanced;
  std::optional<Extended> min_return_loss_db{};  // the hard limit at the matched ports, if any
};

struct StandardChoice {
  ESeries series = ESeries::kE96;
  std::vector<std::optional<Leg>> values;  // part order; none: kept as designed
  PadNetwork network;                      // the exact pad with the standard values in place
  Extended score_db = 0;
  Extended worst_return_loss_db = 0;  // over the ports, as scored
  bool meets_return_loss = true;      // the limit asked for, at the matched ports
  int combinations = 0;               // how many sets were compared
};

/// `exact` must have no negative resistor (see resistor_condition.hpp).
StandardChoice choose_standard_values(const PadNetwork& exact, const SearchGoal& goal);

/// How the search judges one set of values at DC: the preference's score of its attenuation
/// error and reflections, its worst port, its parts, and the hard return-loss limit, each port
/// against what the exact pad should show there.
class DcJudge {
 public:
  DcJudge(const PadNetwork& exact, const SearchGoal& goal);
  /// `network` is the exact pad with other values; `parts` the standard parts they take.
  Judgement operator()(const PadNetwork& network, int parts) const;
  /// The same judgement when it is better than `best` (any, when `best` is null), else none.
  /// `known`, if given, is the judgement of some set of the same search: a set surely worse
  /// than it cannot be the search's pick, and gets none as well. The ports' reflections come
  /// first, without a logarithm: a set whose weighted reflections alone score worse than
  /// either loses whatever its attenuation, which is then never worked out, and the return
  /// loss at the worst port is worked out only for a set that may win.
  std::optional<Judgement> beating(const PadNetwork& network, int parts, const Judgement* best,
                                   const Judgement* known = nullptr) const;

 private:
  struct PortAim {
    Extended resistance;
    bool matched;  // the exact pad matches the port: a lowest return loss asked for applies
  };
  /// The sum of the ports' reflections; `within` false where a matched port misses the limit.
  /// With a `ceiling`, none as soon as the weighted sum of a set that meets the limit so far
  /// passes it: the ports still to come only add to it.
  std::optional<Extended> reflections(const PadNetwork& network, bool& within,
                                      std::optional<Extended> ceiling = std::nullopt) const;
  Extended worst_return_loss(const PadNetwork& network) const;
  Extended score(const PadNetwork& network, Extended reflections) const;
  SearchGoal goal_;
  std::vector<PortAim> aims_;
};

/// The part whose value each part takes (part order): itself, the part the topology gangs it
/// to, or, for a pad kept symmetric, the first usable part the exact design gives the same value.
std::vector<std::size_t> value_leaders(const PadNetwork& exact, const SearchGoal& goal,
                                       const std::vector<ResistorCondition>& conditions);

}  // namespace padtool

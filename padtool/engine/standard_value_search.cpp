/*
 * Picks standard values for a designed pad. Each part that is not ganged gets a short list of
 * neighbouring standard values, or legs of several parts. best_combination scores the combinations
 * through judge, and the winner's values are placed into a copy of the exact network. A ganged
 * part follows its leader's pick through slot. A part that is a wire or an open keeps its designed
 * value.
 */
#include "padtool/engine/standard_value_search.hpp"

#include <algorithm>
#include <cmath>

#include "padtool/engine/combination_search.hpp"
#include "padtool/engine/resistor_condition.hpp"
#include "padtool/network/network_evaluation.hpp"
#include "padtool/network/port_match.hpp"

namespace padtool {

namespace {

using Candidates = std::vector<std::vector<std::optional<Leg>>>;

// `aims`: the resistance each port of the exact pad shows.
Judgement judge(const PadNetwork& network, const SearchGoal& goal,
                const std::vector<Extended>& aims, int parts) {
  // The score adds the attenuation error to the port reflections summed and weighted by
  // kReflectionWeightDb. It is returned with the worst port return loss and the number of standard
  // parts used.
  const Extended error = std::fabs(attenuation_db(network) - goal.attenuation_db);
  Extended reflections = 0.0L;
  // The worst return loss starts at the ceiling and each port can only lower it.
  Extended worst = kReturnLossCeilingDb;
  for (std::size_t p = 0; p < network.topology->ports.size(); ++p) {
    const PortMatch match = port_match(port_resistance(network, p), aims[p]);
    reflections += match.reflection;
    worst = std::min(worst, match.return_loss_db);
  }
  return {error + kReflectionWeightDb * reflections, worst, parts};
}

std::vector<std::optional<Leg>> neighbours(Extended exact, const SearchGoal& goal) {
  std::vector<std::optional<Leg>> out;
  // Only kMostLegParts searches legs of several parts; any other leg count uses single standard
  // values.
  if (goal.legs == kMostLegParts) {
    for (const Leg& leg : neighbouring_legs(goal.series, exact, kLegsPerSide))
      out.push_back(leg);
    return out;
  }
  for (const StandardValue& v : neighbouring_values(goal.series, exact, kNeighboursPerSide))
    out.push_back(Leg{v, std::nullopt, LegJoin::kSingle});
  return out;
}

// The candidates of each part of its own (not ganged); a wire or an open circuit only its
// designed value.
Candidates candidates(const PadNetwork& exact, const SearchGoal& goal,
                      std::vector<std::size_t>& own) {
  const std::vector<ResistorCondition> conditions = resistor_conditions(exact);
  Candidates out;
  for (std::size_t i = 0; i < exact.resistors.size(); ++i) {
    if (exact.topology->parts[i].same_as != kNotGanged)
      continue;
    own.push_back(i);
    // A part that is not usable gets one empty candidate, which place turns back into its exact
    // value at no part count.
    if (conditions[i] != ResistorCondition::kUsable)
      out.push_back({std::nullopt});
    else
      out.push_back(neighbours(exact.resistors[i], goal));
  }
  return out;
}

// The part whose value part `i` takes: itself, or the part it is ganged to.
std::size_t leader(const Topology& t, std::size_t i) {
  // The same_as links are followed as indices until a part that is not ganged is reached.
  while (t.parts[i].same_as != kNotGanged)
    i = static_cast<std::size_t>(t.parts[i].same_as);
  return i;
}

}  // namespace

StandardChoice choose_standard_values(const PadNetwork& exact, const SearchGoal& goal) {
  std::vector<std::size_t> own;
  const Candidates all = candidates(exact, goal, own);
  const std::size_t parts = exact.resistors.size();
  std::vector<std::size_t> slot(parts);  // the searched part each part follows, as an index
  for (std::size_t i = 0; i < parts; ++i)
    slot[i] = static_cast<std::size_t>(
        std::find(own.begin(), own.end(), leader(*exact.topology, i)) - own.begin());
  std::vector<std::size_t> counts;
  for (const auto& c : all)
    counts.push_back(c.size());
  std::vector<Extended> aims;
  for (std::size_t p = 0; p < exact.topology->ports.size(); ++p) {
    const PortMatch designed = port_match(port_resistance(exact, p), termination(exact, p));
    // A port the exact pad matches is aimed at its termination. Any other port is aimed at the
    // resistance the exact pad shows there, so a deliberate mismatch is not scored as an error.
    aims.push_back(designed.return_loss_db >= kMatchedReturnLossDb ? Extended(termination(exact, p))
                                                                   : designed.resistance);
  }

  PadNetwork trial = exact;
  // place writes the candidates at the indices in `at` into trial and returns the standard parts
  // used; an empty candidate counts zero parts.
  auto place = [&](std::span<const std::size_t> at) {
    int used = 0;
    for (std::size_t i = 0; i < parts; ++i) {
      const std::optional<Leg>& leg = all[slot[i]][at[slot[i]]];
      trial.resistors[i] = leg ? Real(leg->ohms()) : exact.resistors[i];
      used += leg ? leg->parts() : 0;
    }
    return used;
  };
  const CombinationPick pick = best_combination(counts, [&](std::span<const std::size_t> at) {
    const int used = place(at);
    return judge(trial, goal, aims, used);
  });

  StandardChoice best;
  best.series = goal.series;
  // Trial still holds the last combination tried, so the chosen one is placed again before it is
  // copied.
  place(pick.chosen);
  best.network = trial;
  for (std::size_t i = 0; i < parts; ++i)
    best.values.push_back(all[slot[i]][pick.chosen[slot[i]]]);
  best.score_db = pick.judgement.score_db;
  best.combinations = pick.combinations;
  return best;
}

}  // namespace padtool

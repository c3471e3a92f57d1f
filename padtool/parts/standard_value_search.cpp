#include "padtool/parts/standard_value_search.hpp"

#include <algorithm>
#include <cmath>

#include "padtool/network/network_evaluation.hpp"
#include "padtool/network/port_match.hpp"
#include "padtool/parts/combination_search.hpp"
#include "padtool/parts/resistor_condition.hpp"

namespace padtool {

namespace {

using Candidates = std::vector<std::vector<std::optional<Leg>>>;

std::vector<std::optional<Leg>> neighbours(Extended exact, const SearchGoal& goal) {
  std::vector<std::optional<Leg>> out;
  if (goal.legs == kMostLegParts) {
    for (const Leg& leg : neighbouring_legs(goal.series, exact, kLegsPerSide))
      out.push_back(leg);
    return out;
  }
  for (const StandardValue& v : neighbouring_values(goal.series, exact, kNeighboursPerSide))
    out.push_back(Leg{v, std::nullopt, LegJoin::kSingle});
  return out;
}

}  // namespace

DcJudge::DcJudge(const PadNetwork& exact, const SearchGoal& goal) : goal_(goal) {
  for (std::size_t p = 0; p < exact.topology->ports.size(); ++p) {
    const PortMatch designed = port_match(port_resistance(exact, p), termination(exact, p));
    const bool matched = designed.return_loss_db >= kPerfectMatchDb;
    aims_.push_back({matched ? Extended(termination(exact, p)) : designed.resistance, matched});
  }
}

std::optional<Extended> DcJudge::reflections(const PadNetwork& network, bool& within,
                                             std::optional<Extended> ceiling) const {
  const Extended worth = preference_rule(goal_.prefer).reflection_worth_db;
  Extended sum = 0.0_ext;
  within = true;
  for (std::size_t p = 0; p < network.topology->ports.size(); ++p) {
    const Extended ohms = port_resistance(network, p);
    sum += reflection(ohms, aims_[p].resistance);
    if (aims_[p].matched && goal_.min_return_loss_db &&
        return_loss_db(ohms, aims_[p].resistance) < *goal_.min_return_loss_db)
      within = false;
    if (within && ceiling && worth * sum > *ceiling)
      return std::nullopt;
  }
  return sum;
}

Extended DcJudge::worst_return_loss(const PadNetwork& network) const {
  Extended worst = kReturnLossCeilingDb;
  for (std::size_t p = 0; p < network.topology->ports.size(); ++p)
    worst = std::min(worst, return_loss_db(port_resistance(network, p), aims_[p].resistance));
  return worst;
}

Extended DcJudge::score(const PadNetwork& network, Extended reflections) const {
  const Extended error = attenuation_db(network) - goal_.attenuation_db;
  return preference_score(preference_rule(goal_.prefer), error, reflections);
}

Judgement DcJudge::operator()(const PadNetwork& network, int parts) const {
  bool within = true;
  const Extended sum = *reflections(network, within);
  return {score(network, sum), worst_return_loss(network), parts, within};
}

std::optional<Judgement> DcJudge::beating(const PadNetwork& network, int parts,
                                          const Judgement* best, const Judgement* known) const {
  // The score is the size of the attenuation error plus the weighted reflections, never below
  // the latter (a sum of numbers that are not negative rounds to no less than either). Against
  // a set that meets the limit, a set that also meets it is ranked by score and one that misses
  // it loses: either way a set loses once its weighted reflections pass that set's score.
  std::optional<Extended> ceiling;
  for (const Judgement* j : {best, known})
    if (j && j->within_limits && (!ceiling || j->score_db < *ceiling))
      ceiling = j->score_db;
  bool within = true;
  const std::optional<Extended> sum = reflections(network, within, ceiling);
  if (!sum)
    return std::nullopt;
  // Surely worse than `j` with a score of at least `score_db`: a set that meets the limit beats
  // every set that misses it; between sets alike in that, the lower score wins.
  const auto loses_to = [&](const Judgement* j, Extended score_db) {
    return j && ((j->within_limits && !within) ||
                 (j->within_limits == within && score_db > j->score_db));
  };
  const Extended least = preference_rule(goal_.prefer).reflection_worth_db * *sum;
  if (loses_to(best, least) || loses_to(known, least))
    return std::nullopt;
  const Extended score_db = score(network, *sum);
  if (loses_to(best, score_db) || loses_to(known, score_db))
    return std::nullopt;
  const Judgement judgement{score_db, worst_return_loss(network), parts, within};
  if (best && !judgement.better_than(*best))
    return std::nullopt;
  return judgement;
}

std::vector<std::size_t> value_leaders(const PadNetwork& exact, const SearchGoal& goal,
                                       const std::vector<ResistorCondition>& conditions) {
  const Topology& t = *exact.topology;
  const bool symmetric = preference_rule(goal.prefer).symmetric && exact.source == exact.load;
  std::vector<std::size_t> leader(exact.resistors.size());
  for (std::size_t i = 0; i < leader.size(); ++i) {
    leader[i] = i;
    if (t.parts[i].same_as != kNotGanged) {
      leader[i] = leader[static_cast<std::size_t>(t.parts[i].same_as)];
      continue;
    }
    if (!symmetric || conditions[i] != ResistorCondition::kUsable)
      continue;
    // Mirror images of a symmetric design agree to the last few digits of the arithmetic.
    constexpr Extended kSameValue = 1e-9_ext;
    for (std::size_t j = 0; j < i; ++j)
      if (leader[j] == j && conditions[j] == ResistorCondition::kUsable &&
          padcalc::fabs(exact.resistors[i] - exact.resistors[j]) <=
              kSameValue * exact.resistors[j]) {
        leader[i] = j;
        break;
      }
  }
  return leader;
}

namespace {

// The candidates of each part that leads (takes no other part's value); a wire or an open
// circuit only its designed value.
Candidates candidates(const PadNetwork& exact, const SearchGoal& goal,
                      const std::vector<ResistorCondition>& conditions,
                      const std::vector<std::size_t>& leader, std::vector<std::size_t>& own) {
  Candidates out;
  for (std::size_t i = 0; i < exact.resistors.size(); ++i) {
    if (leader[i] != i)
      continue;
    own.push_back(i);
    if (conditions[i] != ResistorCondition::kUsable)
      out.push_back({std::nullopt});
    else
      out.push_back(neighbours(exact.resistors[i], goal));
  }
  return out;
}

}  // namespace

StandardChoice choose_standard_values(const PadNetwork& exact, const SearchGoal& goal) {
  const std::vector<ResistorCondition> conditions = resistor_conditions(exact);
  const std::vector<std::size_t> leader = value_leaders(exact, goal, conditions);
  std::vector<std::size_t> own;
  const Candidates all = candidates(exact, goal, conditions, leader, own);
  const std::size_t parts = exact.resistors.size();
  std::vector<std::size_t> slot(parts);  // the searched part each part follows, as an index
  for (std::size_t i = 0; i < parts; ++i)
    slot[i] = static_cast<std::size_t>(std::find(own.begin(), own.end(), leader[i]) - own.begin());
  std::vector<std::size_t> counts;
  for (const auto& c : all)
    counts.push_back(c.size());
  const DcJudge judge(exact, goal);

  // Each candidate's stored value and parts, worked out once rather than for every set.
  std::vector<std::vector<Real>> ohms(all.size());
  std::vector<std::vector<int>> parts_of(all.size());
  for (std::size_t k = 0; k < all.size(); ++k)
    for (const std::optional<Leg>& leg : all[k]) {
      ohms[k].push_back(leg ? Real(leg->ohms()) : Real());
      parts_of[k].push_back(leg ? leg->parts() : 0);
    }

  PadNetwork trial = exact;
  auto place = [&](std::span<const std::size_t> at) {
    int used = 0;
    for (std::size_t i = 0; i < parts; ++i) {
      const std::size_t k = slot[i], c = at[k];
      trial.resistors[i] = all[k][c] ? ohms[k][c] : exact.resistors[i];
      used += parts_of[k][c];
    }
    return used;
  };
  // The sets within one candidate of each resistor's middle one, the nearest standard values,
  // are searched first: few sets of the whole search come close to the best of them, and
  // those that surely score worse are left at once.
  std::vector<std::size_t> low, near_counts;
  for (const std::size_t count : counts) {
    low.push_back(count / 2 > 0 ? count / 2 - 1 : 0);
    near_counts.push_back(std::min<std::size_t>(count - low.back(), 3));
  }
  std::vector<std::size_t> at_near(counts.size());
  const Judgement near = best_combination_beating(near_counts, [&](std::span<const std::size_t> at,
                                                                   const Judgement* best_so_far) {
                           for (std::size_t k = 0; k < at.size(); ++k)
                             at_near[k] = low[k] + at[k];
                           const int used = place(at_near);
                           return judge.beating(trial, used, best_so_far);
                         }).judgement;
  const CombinationPick pick = best_combination_beating(
      counts, [&](std::span<const std::size_t> at, const Judgement* best_so_far) {
        const int used = place(at);
        return judge.beating(trial, used, best_so_far, &near);
      });

  StandardChoice best;
  best.series = goal.series;
  place(pick.chosen);
  best.network = trial;
  for (std::size_t i = 0; i < parts; ++i)
    best.values.push_back(all[slot[i]][pick.chosen[slot[i]]]);
  best.score_db = pick.judgement.score_db;
  best.worst_return_loss_db = pick.judgement.worst_return_loss_db;
  best.meets_return_loss = pick.judgement.within_limits;
  best.combinations = pick.combinations;
  return best;
}

}  // namespace padtool

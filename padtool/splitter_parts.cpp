/*
 * Chooses the standard-value part, or pair of parts, used for every arm of a star splitter. It
 * lists candidates around the first exact arm value and sets all arms alike to each candidate in
 * turn. Each result is judged against the ideal split loss for the number of outputs, and the best
 * pick is kept. best_combination runs over a single dimension here: the candidate's index.
 */
#include "padtool/splitter_parts.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include "padtool/combination_search.hpp"
#include "padtool/splitter_design.hpp"
#include "padtool/standard_value_search.hpp"

namespace padtool {

namespace {

std::vector<Leg> arm_candidates(Extended exact, ESeries series, int legs) {
  // With legs equal to 2, candidates are pairs of parts from neighbouring_legs; any other value
  // gives single standard values near the exact one.
  if (legs == 2)
    return neighbouring_legs(series, exact, kLegsPerSide);
  std::vector<Leg> out;
  for (const StandardValue& v : neighbouring_values(series, exact, kNeighboursPerSide))
    out.push_back({v, std::nullopt, LegJoin::kSingle});
  return out;
}

StarSplitter with_arms(const StarSplitter& exact, Real arm) {
  StarSplitter built = exact;
  std::fill(built.arms.begin(), built.arms.end(), arm);
  return built;
}

// With every arm alike every output shows the same figures: the first stands for all.
Judgement judge_splitter(const StarSplitter& s, Extended wanted_db, int parts) {
  const SplitterFigures f = splitter_figures(s);
  return judge_trial({f.loss_db[0], f.input_ohms, s.impedance, f.output_ohms[0], s.impedance},
                     wanted_db, parts);
}

}  // namespace

SplitterParts choose_splitter_parts(const StarSplitter& exact, ESeries series, int legs) {
  const std::vector<Leg> candidates = arm_candidates(exact.arms.front(), series, legs);
  // The outputs are the arms minus the input arm, so three arms make a two-way split.
  const Extended wanted = splitter_loss_db(static_cast<int>(exact.arms.size()) - 1);
  const std::size_t count[1] = {candidates.size()};
  const CombinationPick pick =
      best_combination(std::span<const std::size_t>(count), [&](std::span<const std::size_t> at) {
        const Leg& leg = candidates[at[0]];
        // The parts charged are the leg's parts times the number of arms, since every arm is built
        // alike.
        return judge_splitter(with_arms(exact, Real(leg.ohms())), wanted,
                              leg.parts() * static_cast<int>(exact.arms.size()));
      });
  const Leg& arm = candidates[pick.chosen[0]];
  return {arm, with_arms(exact, Real(arm.ohms())), pick.judgement.score_db, pick.combinations};
}

}  // namespace padtool

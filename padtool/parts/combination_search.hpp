#pragma once
// The search that tries every combination of candidate values for a network's resistors, and
// the judgement it ranks them by (standard_value_search.hpp gives the score): a set within the
// hard limits first, then the lower score, then the higher return loss at the worst port, then
// fewer parts (a leg of two parts costs a part more than a single value).
//
// The search visits every combination of the candidates given for each resistor, the last
// resistor's candidates fastest, and keeps the first best it meets. A judge that is shown the
// best so far may leave a trial as soon as it is sure the trial loses; the pick is the same.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "padtool/network/pad_network.hpp"

namespace padtool {

struct Judgement {
  Extended score_db = 0;
  Extended worst_return_loss_db = 0;
  int parts = 0;
  bool within_limits = true;

  bool better_than(const Judgement& other) const {
    if (within_limits != other.within_limits)
      return within_limits;
    if (score_db != other.score_db)
      return score_db < other.score_db;
    if (worst_return_loss_db != other.worst_return_loss_db)
      return worst_return_loss_db > other.worst_return_loss_db;
    return parts < other.parts;
  }
};

struct CombinationPick {
  std::vector<std::size_t> chosen;  // one candidate index per resistor
  Judgement judgement;
  int combinations = 0;
};

/// Tries every combination of `counts[i]` candidates for resistor i (each count at least 1):
/// `judge(indices, best)` is the judgement of the trial with candidate indices[i] for
/// resistor i when it is better than `best` (any judgement when `best` is null), else none: a
/// judge may stop working on a trial as soon as it knows that it cannot win.
template <class Judge>
CombinationPick best_combination_beating(std::span<const std::size_t> counts, Judge&& judge) {
  CombinationPick best;
  std::vector<std::size_t> at(counts.size(), 0);
  std::optional<Judgement> best_so_far;
  for (;;) {
    const std::optional<Judgement> j =
        judge(std::span<const std::size_t>(at), best_so_far ? &*best_so_far : nullptr);
    ++best.combinations;
    if (j) {
      best_so_far = j;
      best.chosen = at;
    }
    // The next combination, as an odometer with the last resistor turning fastest.
    std::size_t wheel = at.size();
    while (wheel > 0 && ++at[wheel - 1] == counts[wheel - 1])
      at[--wheel] = 0;
    if (wheel == 0)
      break;
  }
  best.judgement = *best_so_far;
  return best;
}

/// As above, with `judge(indices)` judging every trial whole.
template <class Judge>
CombinationPick best_combination(std::span<const std::size_t> counts, Judge&& judge) {
  return best_combination_beating(
      counts,
      [&](std::span<const std::size_t> at, const Judgement* best) -> std::optional<Judgement> {
        const Judgement j = judge(at);
        if (best && !j.better_than(*best))
          return std::nullopt;
        return j;
      });
}

}  // namespace padtool

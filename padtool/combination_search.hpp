#pragma once
// The search that chooses built values for a network's resistors together, so that one
// resistor's rounding can make up for another's, and the score it ranks them by.
//
// Each combination is scored in dB, the lower the better:
//
//   score = |attenuation - wanted| + kReflectionWeightDb * (|G_in| + |G_out|)
//
// with G_in, G_out the reflection coefficients at the two ports (reflection.hpp). Equal scores
// go to the combination whose worse port has the higher return loss, then to the one of fewer
// parts (a leg of two parts costs a part more than a single value).
//
// The search visits every combination of the candidates given for each resistor, the last
// resistor's candidates fastest, and keeps the first best it meets.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "padtool/pad_network.hpp"

namespace padtool {

struct Judgement {
  Extended score_db = 0;
  Extended worse_return_loss_db = 0;
  int parts = 0;

  bool better_than(const Judgement& other) const {
    if (score_db != other.score_db)
      return score_db < other.score_db;
    if (worse_return_loss_db != other.worse_return_loss_db)
      return worse_return_loss_db > other.worse_return_loss_db;
    return parts < other.parts;
  }
};

/// The figures of one trial build, as the score needs them.
struct TrialFigures {
  Extended attenuation_db;
  Extended input_ohms, source_ohms;  // the input port and the resistance it should show
  Extended output_ohms, load_ohms;   // likewise at the output
};

/// The score of one trial against the attenuation wanted; `parts` is carried for the tie.
Judgement judge_trial(const TrialFigures& trial, Extended wanted_db, int parts);

struct CombinationPick {
  std::vector<std::size_t> chosen;  // one candidate index per resistor
  Judgement judgement;
  int combinations = 0;
};

/// Tries every combination of `counts[i]` candidates for resistor i (each count at least 1):
/// `judge(indices)` scores the trial with candidate indices[i] for resistor i.
template <class Judge>
CombinationPick best_combination(std::span<const std::size_t> counts, Judge&& judge) {
  CombinationPick best;
  std::vector<std::size_t> at(counts.size(), 0);
  std::optional<Judgement> best_so_far;
  for (;;) {
    const Judgement j = judge(std::span<const std::size_t>(at));
    ++best.combinations;
    if (!best_so_far || j.better_than(*best_so_far)) {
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

}  // namespace padtool

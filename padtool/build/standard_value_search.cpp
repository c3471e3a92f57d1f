/*
 * Searches every combination of candidate standard values for a pad's resistors. `candidates`
 * gives each part its neighbouring standard values, or only its designed value. `Combination`
 * steps through the sets like an odometer and keeps a network with the current set in place.
 * `judge` scores each set, and `choose_standard_values` keeps the best by `better_than`.
 */
#include "padtool/build/standard_value_search.hpp"

#include <algorithm>
#include <cmath>

#include "padtool/build/resistor_condition.hpp"
#include "padtool/network/network_evaluation.hpp"
#include "padtool/network/port_match.hpp"

namespace padtool {

namespace {

using Candidates = std::vector<std::vector<std::optional<StandardValue>>>;

struct Judgement {
  Extended score;
  Extended worst_return_loss;

  // A set equal in both score and worst return loss is not better, so the set met first stays
  // best.
  bool better_than(const Judgement& other) const {
    if (score != other.score)
      return score < other.score;
    return worst_return_loss > other.worst_return_loss;
  }
};

Judgement judge(const PadNetwork& network, const SearchGoal& goal) {
  const Extended error = std::fabs(attenuation_db(network) - goal.attenuation_db);
  Extended reflections = 0.0L;
  // Starting at the ceiling means the worst port is simply the lowest return loss found, capped at
  // the ceiling.
  Extended worst = kReturnLossCeilingDb;
  for (std::size_t p = 0; p < network.topology->ports.size(); ++p) {
    const PortMatch match = port_match(port_resistance(network, p), termination(network, p));
    reflections += match.reflection;
    worst = std::min(worst, match.return_loss_db);
  }
  // Worked: 0.02 dB of attenuation error with port reflections 0.032 and 0.003 scores 0.02 + 2 ×
  // 0.035 = 0.09 dB.
  return {error + kReflectionWeightDb * reflections, worst};
}

// The standard values each part may take; a wire or an open circuit only its designed value.
Candidates candidates(const PadNetwork& exact, ESeries series) {
  const std::vector<ResistorCondition> conditions = resistor_conditions(exact);
  Candidates out(exact.resistors.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (conditions[i] != ResistorCondition::kUsable) {
      // A single empty candidate gives this part exactly one choice, and `place` puts its exact
      // designed value in.
      out[i] = {std::nullopt};
      continue;
    }
    for (const StandardValue& v :
         neighbouring_values(series, exact.resistors[i], kNeighboursPerSide))
      out[i].push_back(v);
  }
  return out;
}

// One set of candidates, counted like an odometer: the last part's index turns fastest.
class Combination {
 public:
  // Every index starts at 0 and each part is placed, so `network_` holds the first set before any
  // advance.
  Combination(const Candidates& candidates, const PadNetwork& exact)
      : candidates_(candidates), exact_(exact), index_(candidates.size(), 0), network_(exact) {
    for (std::size_t i = 0; i < index_.size(); ++i)
      place(i);
  }
  const PadNetwork& network() const { return network_; }
  std::vector<std::optional<StandardValue>> values() const {
    std::vector<std::optional<StandardValue>> out;
    for (std::size_t i = 0; i < index_.size(); ++i)
      out.push_back(candidates_[i][index_[i]]);
    return out;
  }
  /// The next set; false after the last.
  bool advance() {
    // Counts from the last part down. A carry resets that index to 0 and moves on to the part
    // before it. A carry out of part 0 ends the count with every index back at 0.
    for (std::size_t i = index_.size(); i-- > 0;) {
      const bool carry = ++index_[i] == candidates_[i].size();
      if (carry)
        index_[i] = 0;
      place(i);
      if (!carry)
        return true;
    }
    return false;
  }

 private:
  void place(std::size_t i) {
    const std::optional<StandardValue>& v = candidates_[i][index_[i]];
    network_.resistors[i] = v ? Real(v->ohms()) : exact_.resistors[i];
  }
  // The candidates and the exact network are held by reference, so both must outlive the
  // Combination, as the locals in `choose_standard_values` do.
  const Candidates& candidates_;
  const PadNetwork& exact_;
  std::vector<std::size_t> index_;
  PadNetwork network_;
};

}  // namespace

StandardChoice choose_standard_values(const PadNetwork& exact, const SearchGoal& goal) {
  const Candidates all = candidates(exact, goal.series);
  Combination combination(all, exact);
  StandardChoice best;
  best.series = goal.series;
  std::optional<Judgement> best_judgement;
  // The do-while judges the first set before advancing. `combinations` counts every set, for
  // example 6 × 6 × 1 = 36 for an L pad with six candidates per searched part.
  do {
    const Judgement j = judge(combination.network(), goal);
    ++best.combinations;
    if (!best_judgement || j.better_than(*best_judgement)) {
      best_judgement = j;
      best.values = combination.values();
      best.network = combination.network();
      best.score_db = j.score;
    }
  } while (combination.advance());
  return best;
}

}  // namespace padtool

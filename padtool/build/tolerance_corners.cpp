/*
 * Finds the spread of attenuation and of each port's return loss over every tolerance corner,
 * where each resistor sits at plus or minus the tolerance. The ranges start at the nominal outcome
 * and are widened by each corner's outcome.
 */
#include "padtool/build/tolerance_corners.hpp"

#include <algorithm>

#include "padtool/build/spread.hpp"

namespace padtool {

namespace {

void widen(Range& range, Extended value) {
  range.low = std::min(range.low, value);
  range.high = std::max(range.high, value);
}

void widen(CornerSpread& spread, const PadOutcome& o) {
  widen(spread.attenuation_db, o.attenuation_db);
  for (std::size_t p = 0; p < o.return_loss_db.size(); ++p)
    widen(spread.return_loss_db[p], o.return_loss_db[p]);
}

}  // namespace

CornerSpread tolerance_corners(const PadNetwork& nominal, Extended tolerance) {
  const PadOutcome centre = pad_outcome(nominal);
  CornerSpread spread;
  // Starting from the centre keeps the nominal value inside each range even when no corner reaches
  // it.
  spread.attenuation_db = {centre.attenuation_db, centre.attenuation_db};
  for (const Extended rl : centre.return_loss_db)
    spread.return_loss_db.push_back({rl, rl});
  const std::size_t parts = nominal.resistors.size();
  // Gives one corner for each high/low choice per resistor: 3 resistors give 8 corners.
  spread.corners = 1 << parts;
  std::vector<Extended> deviation(parts);
  PadNetwork corner = nominal;
  PadOutcome outcome;
  // For example, corner 5 (binary 101) puts resistors 0 and 2 high and resistor 1 low.
  for (int c = 0; c < spread.corners; ++c) {
    // Bit i of the corner's number puts resistor i at its high end.
    for (std::size_t i = 0; i < parts; ++i)
      deviation[i] = (c >> i) & 1 ? tolerance : -tolerance;
    deviate(nominal, deviation, corner);
    measure_outcome(corner, outcome);
    widen(spread, outcome);
  }
  return spread;
}

}  // namespace padtool

/*
 * Bounds a pad's attenuation and both return losses over tolerance corners: each range starts at
 * the nominal outcome and widens to cover the outcome of each of the eight sign patterns of three
 * deviations.
 */
#include "padtool/tolerance_corners.hpp"

#include <algorithm>

#include "padtool/spread.hpp"

namespace padtool {

namespace {

void widen(Range& range, Extended value) {
  range.low = std::min(range.low, value);
  range.high = std::max(range.high, value);
}

}  // namespace

CornerSpread tolerance_corners(const PadNetwork& nominal, Extended tolerance) {
  const PadOutcome centre = pad_outcome(nominal);
  CornerSpread spread{{centre.attenuation_db, centre.attenuation_db},
                      {centre.return_loss_in_db, centre.return_loss_in_db},
                      {centre.return_loss_out_db, centre.return_loss_out_db}};
  for (int corner = 0; corner < 8; ++corner) {
    Extended deviation[3];
    for (int i = 0; i < 3; ++i)
      deviation[i] = (corner >> i) & 1 ? tolerance : -tolerance;
    const PadOutcome o = pad_outcome(deviated(nominal, deviation));
    widen(spread.attenuation_db, o.attenuation_db);
    widen(spread.return_loss_in_db, o.return_loss_in_db);
    widen(spread.return_loss_out_db, o.return_loss_out_db);
  }
  return spread;
}

}  // namespace padtool

/*
 * Designs L pads in extended precision and rounds to stored reals only when a design struct is
 * filled. design_l_pad is the entry point. With no loss given and unequal resistances, it returns
 * the minimum-loss pad matched both ways. Otherwise it checks the loss against l_pad_least_loss_db
 * and hands it to design_one_side_l. That function uses the closed form for a source match and a
 * bisection for a load match.
 */
#include "padtool/pads/l_pad_design.hpp"

#include <algorithm>
#include <cmath>

#include "state/value_limits.hpp"

namespace padtool {

using padcalc::Extended;
using padcalc::Real;

namespace {

Extended power_ratio(Extended db) {
  // Turns decibels into a power ratio: 6 dB gives about 3.981.
  return std::pow(10.0L, db / 10.0L);
}

LPadDesign matched_at_source(Extended rs, Extended rl, Extended a) {
  // With 8 ohms at both ends and 6 dB, P = sqrt(64 / 3.981) ≈ 4.0095, so Rs ≈ 3.9905 and Rp ≈
  // 8.038. Needs A above RS/RL so that Rs stays positive.
  const Extended p = std::sqrt(rs * rl / a);
  return {.series = rs - p, .shunt = p * rl / (rl - p), .series_side = PadSide::kSource};
}

// The loss of the load-matched L whose shunt, in parallel with the source, is `c` ohms.
Extended load_matched_ratio(Extended c, Extended rs, Extended rl) {
  const Extended w = 2.0L * rl - c;
  return w / rl * (1.0L + w * (1.0L / c - 1.0L / rs));
}

LPadDesign matched_at_load(Extended rs, Extended rl, Extended a) {
  // The ratio falls from infinity at c = 0 to its least at c = min(RS, RL): halve the bracket
  // until it can shrink no further.
  Extended low = 0.0L, high = std::min(rs, rl);
  for (int step = 0; step < 512; ++step) {
    const Extended mid = (low + high) / 2.0L;
    // Stops once the midpoint rounds onto an end of the bracket; 512 steps only bounds the loop.
    // The ratio falls as c rises, so a ratio above A means c is too small and low moves up;
    // otherwise high moves down.
    if (!(mid > low && mid < high))
      break;
    (load_matched_ratio(mid, rs, rl) > a ? low : high) = mid;
  }
  const Extended c = (low + high) / 2.0L;
  return {.series = rl - c, .shunt = c * rs / (rs - c), .series_side = PadSide::kLoad};
}

}  // namespace

std::optional<LPadDesign> design_minimum_loss_l(Real source, Real load) {
  // Equal resistances have no both-ways L, and the caller falls back to a one-side design.
  if (source == load)
    return std::nullopt;
  const Extended high = std::max<Extended>(source, load);
  const Extended low = std::min<Extended>(source, load);
  return LPadDesign{.series = std::sqrt(high * (high - low)),
                    .shunt = low * std::sqrt(high / (high - low)),
                    .series_side = source > load ? PadSide::kSource : PadSide::kLoad};
}

Extended l_pad_least_loss_db(Real source, Real load, PadSide matched) {
  const Extended high = std::max<Extended>(source, load);
  const Extended low = std::min<Extended>(source, load);
  // From 75 to 50 ohms: matched at the source the least loss is 10 log10(1.5) ≈ 1.761 dB; matched
  // at the load it is 10 log10(2 - 50/75) ≈ 1.249 dB.
  const Extended ratio = matched == PadSide::kSource ? high / low : 2.0L - low / high;
  return 10.0L * std::log10(ratio);
}

LPadDesign design_one_side_l(Real source, Real load, Real loss_db, PadSide matched) {
  const Extended a = power_ratio(loss_db);
  return matched == PadSide::kSource ? matched_at_source(source, load, a)
                                     : matched_at_load(source, load, a);
}

std::variant<LPadDesign, LPadShortfall> design_l_pad(Real source, Real load,
                                                     std::optional<Real> loss_db, PadSide matched) {
  if (!loss_db) {
    if (const auto both_ways = design_minimum_loss_l(source, load))
      return *both_ways;
    // The fallback loss is still checked against the least loss below, so it can still yield a
    // shortfall.
    loss_db = Real(padcalc::kLowestAttenuation);
  }
  const Extended least = l_pad_least_loss_db(source, load, matched);
  // The negated comparison also turns a NaN loss into a shortfall.
  if (!(*loss_db > least))
    return LPadShortfall{least, matched};
  return design_one_side_l(source, load, *loss_db, matched);
}

}  // namespace padtool

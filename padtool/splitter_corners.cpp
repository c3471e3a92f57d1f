#include "padtool/splitter_corners.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "padtool/reflection.hpp"

namespace padtool {

namespace {

void widen(Range& range, Extended value) {
  range.low = std::min(range.low, value);
  range.high = std::max(range.high, value);
}

// One corner, without building its figures: the loss to output k grows as its branch
// conductance g_k falls, so the extremes over the outputs come from the largest and smallest
// g_k; the return losses come from the largest and smallest reflection over the outputs.
void widen_by(SplitterCornerSpread& spread, const StarSplitter& s, std::vector<Extended>& g) {
  const Extended z = s.impedance;
  Extended total = 0.0L;
  for (std::size_t k = 0; k < g.size(); ++k)
    total += g[k] = 1.0L / (s.arms[k] + z);
  widen(spread.return_loss_in_db, return_loss_db(s.arms[0] + 1.0L / (total - g[0]), z));
  const Extended centre = g[0] / total;
  const Extended current = (1.0L - centre) * g[0];
  const Extended input_power = (1.0L - current * z) * current;
  Extended g_low = g[1], g_high = g[1];
  Extended reflection_low = 2.0L, reflection_high = -1.0L;
  Extended ohms_low = 0.0L, ohms_high = 0.0L;
  for (std::size_t k = 1; k < g.size(); ++k) {
    g_low = std::min(g_low, g[k]);
    g_high = std::max(g_high, g[k]);
    const Extended ohms = s.arms[k] + 1.0L / (total - g[k]);
    const Extended reflection = std::fabs((ohms - z) / (ohms + z));
    if (reflection < reflection_low) {
      reflection_low = reflection;
      ohms_low = ohms;
    }
    if (reflection > reflection_high) {
      reflection_high = reflection;
      ohms_high = ohms;
    }
  }
  for (const Extended gk : {g_low, g_high}) {
    const Extended load_current = centre * gk;
    widen(spread.loss_db, 10.0L * std::log10(input_power / (load_current * load_current * z)));
  }
  widen(spread.return_loss_out_db, return_loss_db(ohms_low, z));
  widen(spread.return_loss_out_db, return_loss_db(ohms_high, z));
}

}  // namespace

SplitterCornerSpread splitter_corners(const StarSplitter& nominal, Extended tolerance) {
  const SplitterFigures centre = splitter_figures(nominal);
  const Extended rl_in = return_loss_db(centre.input_ohms, nominal.impedance);
  const Extended rl_out = return_loss_db(centre.output_ohms[0], nominal.impedance);
  SplitterCornerSpread spread{
      {centre.loss_db[0], centre.loss_db[0]}, {rl_in, rl_in}, {rl_out, rl_out}};
  const std::size_t arms = nominal.arms.size();
  std::vector<Extended> g(arms);
  widen_by(spread, nominal, g);
  const bool alike = std::all_of(nominal.arms.begin() + 1, nominal.arms.end(),
                                 [&](Real arm) { return arm == nominal.arms[1]; });
  StarSplitter corner = nominal;
  auto set_end = [&](std::size_t i, bool high) {
    corner.arms[i] = nominal.arms[i] * (1.0L + (high ? tolerance : -tolerance));
  };
  if (alike) {
    // Up to the order of the outputs a corner is the input arm's end and how many output arms
    // sit high: 2 (N + 1) corners stand for all 2^(N+1).
    for (const bool input_high : {false, true}) {
      set_end(0, input_high);
      for (std::size_t high = 0; high < arms; ++high) {
        for (std::size_t i = 1; i < arms; ++i)
          set_end(i, i <= high);
        widen_by(spread, corner, g);
      }
    }
    return spread;
  }
  for (std::uint32_t mask = 0; mask < (std::uint32_t{1} << arms); ++mask) {
    for (std::size_t i = 0; i < arms; ++i)
      set_end(i, (mask >> i) & 1);
    widen_by(spread, corner, g);
  }
  return spread;
}

}  // namespace padtool

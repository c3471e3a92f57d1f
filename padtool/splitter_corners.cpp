/*
 * Finds the worst-case figures of a star splitter over its tolerance box. Every range starts at
 * the nominal figures and is widened by each corner splitter. A corner is built in one reused copy
 * of the nominal by setting every arm to its low or high end. When all output arms are alike, only
 * the corners that differ in the input arm's end and in how many output arms sit high are tried.
 * Otherwise every bit mask over the arms is tried.
 */
#include "padtool/splitter_corners.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "padtool/reflection.hpp"

namespace padtool {

namespace {

void widen(Range& range, Extended value) {
  range.low = std::min(range.low, value);
  range.high = std::max(range.high, value);
}

void widen_by(SplitterCornerSpread& spread, const StarSplitter& s) {
  const SplitterFigures f = splitter_figures(s);
  widen(spread.return_loss_in_db, return_loss_db(f.input_ohms, s.impedance));
  for (std::size_t k = 0; k < f.loss_db.size(); ++k) {
    widen(spread.loss_db, f.loss_db[k]);
    widen(spread.return_loss_out_db, return_loss_db(f.output_ohms[k], s.impedance));
  }
}

}  // namespace

SplitterCornerSpread splitter_corners(const StarSplitter& nominal, Extended tolerance) {
  const SplitterFigures centre = splitter_figures(nominal);
  const Extended rl_in = return_loss_db(centre.input_ohms, nominal.impedance);
  const Extended rl_out = return_loss_db(centre.output_ohms[0], nominal.impedance);
  SplitterCornerSpread spread{
      {centre.loss_db[0], centre.loss_db[0]}, {rl_in, rl_in}, {rl_out, rl_out}};
  const std::size_t arms = nominal.arms.size();
  widen_by(spread, nominal);
  // The comparison starts at arm 1, so the input arm 0 may differ from the outputs.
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
      // high runs from 0 to N, and output arm i is high when i <= high. With N = 2: high = 0 sets
      // no output high, 1 sets arm 1, and 2 sets arms 1 and 2. That gives N + 1 cases for each
      // input end.
      for (std::size_t high = 0; high < arms; ++high) {
        for (std::size_t i = 1; i < arms; ++i)
          set_end(i, i <= high);
        widen_by(spread, corner);
      }
    }
    return spread;
  }
  // Bit i of the mask sets arm i high. With three arms, mask 5 (binary 101) puts arms 0 and 2 high
  // and arm 1 low.
  for (std::uint32_t mask = 0; mask < (std::uint32_t{1} << arms); ++mask) {
    for (std::size_t i = 0; i < arms; ++i)
      set_end(i, (mask >> i) & 1);
    widen_by(spread, corner);
  }
  return spread;
}

}  // namespace padtool

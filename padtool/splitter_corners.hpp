#pragma once
// Worst case of a star splitter whose arms lie anywhere within +-tolerance of their values.
//
// The loss to an output rises with its own arm and with the input arm and falls with every
// other output arm, and every port resistance rises with every arm (tolerance_corners.hpp), so
// the extremes lie at the corners of the tolerance box: the 2^(N+1) combinations of every arm at
// its low or high end, 8 for two ways and 131072 for sixteen. When the output arms are alike, as
// in every designed or built splitter, the outputs are interchangeable and a corner is fixed, up
// to their order, by the input arm's end and the number of output arms at the high end: 2(N + 1)
// corners stand for them all (34 for sixteen ways); other arms take every corner, a fraction of a
// second at sixteen ways.
//
// The ranges cover every output: the loss to any output, the return loss at the input, and the
// return loss at any output.

#include "padtool/star_splitter.hpp"
#include "padtool/tolerance_corners.hpp"

namespace padtool {

struct SplitterCornerSpread {
  Range loss_db;
  Range return_loss_in_db;
  Range return_loss_out_db;
};

/// `tolerance` as a fraction (0.01 for 1 %).
SplitterCornerSpread splitter_corners(const StarSplitter& nominal, Extended tolerance);

}  // namespace padtool

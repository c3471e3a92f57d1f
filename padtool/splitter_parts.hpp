#pragma once
// Standard parts for a star splitter's arms. The arms are all equal, so one value serves every
// arm: each candidate (the kNeighboursPerSide standard values below and above the exact arm,
// or with two parts a leg the kLegsPerSide legs each side) is put in every arm and scored as a
// pad is scored (combination_search.hpp), the loss to each output against 20 log10(N) and the
// match at the input and at the outputs.
//
// Worked examples in E24: 50 ohms, 2 ways (arms of 16.667 ohms) takes 16 ohms, 5.933 dB with
// every port at 49.0 ohms; with legs of two parts 20 || 100, which is the exact arm. 50 ohms,
// 16 ways (44.118 ohms) takes 43 + 1.1, every port at 49.98 ohms.

#include "padtool/e_series.hpp"
#include "padtool/legs.hpp"
#include "padtool/star_splitter.hpp"

namespace padtool {

struct SplitterParts {
  Leg arm;                // one standard part, or two with legs
  StarSplitter splitter;  // every arm at the leg's value
  Extended score_db = 0;
  int candidates = 0;
};

/// `legs` 1: single standard values; 2: legs of one or two parts.
SplitterParts choose_splitter_parts(const StarSplitter& exact, ESeries series, int legs);

}  // namespace padtool

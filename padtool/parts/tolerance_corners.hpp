#pragma once
// Worst case of a pad whose resistors lie anywhere within +-tolerance of their values.
//
// The attenuation rises with each series resistor and falls with each shunt resistor, and each
// port resistance rises with every resistor (a resistive network's driving-point resistance
// never falls when one of its resistors grows), so the attenuation and the distance of each
// port resistance from its reference take their extremes at corners of the tolerance box: the
// 2^n combinations of every one of the n resistors at its low or high end (8 for three). The
// lowest return loss of the box is therefore the lowest over the corners. The highest return
// loss of a near-matched pad lies inside the box; the range reported runs up to the best of the
// corners and the nominal values.
//
// Worked example: the 50-ohm 10 dB T pad (25.97, 25.97, 35.14) at 1 % gives 9.91 to 10.09 dB.
//
// Parts the network cannot tell apart (a splitter's output arms, topology.hpp) are taken by how
// many of them are high: the 2^17 corners of a sixteen-way splitter are 4 x 16 distinct ones.

#include <vector>

#include "padtool/network/pad_network.hpp"

namespace padtool {

struct Range {
  Extended low = 0;
  Extended high = 0;
};

struct CornerSpread {
  int corners = 0;  // 2^n
  Range attenuation_db;
  std::vector<Range> return_loss_db;  // per port
};

/// `tolerance` as a fraction (0.01 for 1 %).
CornerSpread tolerance_corners(const PadNetwork& nominal, Extended tolerance);

}  // namespace padtool

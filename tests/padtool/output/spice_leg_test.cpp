// One resistor of a netlist as the parts it is built from.
#include <gtest/gtest.h>

#include "padtool/files/spice_leg.hpp"

namespace padtool {
namespace {

TEST(SpiceLeg, OneElementPerPartAndAnInnerNodeForSeries) {
  // Twenty-two ohms in series with 39 × 10^-1 = 3.9 ohms; the parallel leg below joins 36 ohms
  // with 15 × 10^2 = 1500 ohms.
  const Leg series{{22, 0}, StandardValue{39, -1}, LegJoin::kSeries};
  const Leg parallel{{36, 0}, StandardValue{15, 2}, LegJoin::kParallel};
  // Series parts are lettered a and b and meet at an inner node named after the resistor with
  // "_m".
  EXPECT_EQ(spice_resistor("R1", "in", "mid", 25.97L, series),
            "R1a in R1_m 22\nR1b R1_m mid 3.9\n");
  EXPECT_EQ(spice_resistor("R3", "mid", "com", 35.14L, parallel),
            "R3a mid com 36\nR3b mid com 1500\n");
  // With no leg, one element carries the exact value, written to its significant digits.
  EXPECT_EQ(spice_resistor("R2", "mid", "out", 25.974692660L, std::nullopt),
            "R2 mid out 25.97469266\n");
  // A single leg gives one element under the resistor's own name, and the value argument of 0
  // appears nowhere in the line.
  EXPECT_EQ(spice_resistor("RC", "in", "out", 0, Leg{{47, 3}, std::nullopt, LegJoin::kSingle}),
            "RC in out 47000\n");
}

}  // namespace
}  // namespace padtool

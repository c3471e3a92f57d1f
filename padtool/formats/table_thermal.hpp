#pragma once
// The thermal lines of a pad in the table form, from its thermal group (pad_figures.hpp); the
// per-part figures (heat, derated, film °C, headroom) are columns of the parts table.
//
//   ambient 85 °C, derating 70:155 °C, 440 K/W a part (typical of 0805; the board decides)
//   pulsed at 10 % duty: the average 100.0 mW sets the heat
//   heat from the source: 90.00 mW in the resistors, 10.00 mW in the terminations, 0 W reflected
//   largest input at 85 °C: 198.1 mW (22.97 dBm) from the source, set by RA;
//     198.1 mW (22.97 dBm) from the load, set by RB

#include <ostream>

#include "padtool/figures/figure.hpp"

namespace padtool {

void write_table_thermal(const Figure& thermal, std::ostream& out);

}  // namespace padtool

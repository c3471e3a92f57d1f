#pragma once
// The diagnosis lines of a pad in the table form, from its diagnosis group (pad_figures.hpp);
// each part's nominal, fitted and sigma values, deviation and verdict are columns of the parts
// table.
//
//   verdict: part off: R2 +6.1 % ± 0.8 % (7.6σ): a wrong value or a cracked part
//   fitted to 101 points from 50.00 kHz to 300.0 MHz; noise 0.003 on S11, 0.0018 on S21;
//     residual 1.02 times the noise

#include <ostream>

#include "padtool/figures/figure.hpp"

namespace padtool {

void write_table_diagnosis(const Figure& diagnosis, std::ostream& out);

}  // namespace padtool

#pragma once
// The tolerance block of a pad in the table form: the worst case over the corners and the
// Monte Carlo percentiles, from the pad's tolerance group (pad_figures.hpp).
//
//   tolerance 5 %, worst case over the 8 corners:
//                           low    high
//     attenuation dB      9.567  10.469
//   Monte Carlo, 10000 trials, seed 1, uniform within the tolerance:
//     percentile              1      5      50      95      99
//     attenuation dB      9.679  9.758  10.011  10.274  10.351

#include <ostream>

#include "padtool/figures/figure.hpp"

namespace padtool {

void write_table_tolerance(const Figure& tolerance, std::ostream& out);

}  // namespace padtool

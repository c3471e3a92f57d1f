#pragma once
// One pad in the table form of a report:
//
//   T pad (R1 series in, R2 series out, R3 shunt)
//             ohm  share  E24  share     watts  rating      the parts table: every per-part
//     R1    25.97    52%   22    49%  487.8 mW      ok      figure with a heading, a row per
//     ...                                                   part and one for the load
//     load           10%         10%  99.78 mW
//     attenuation 10.000 dB as designed; with E24 values 10.010 dB (error +0.010 dB)
//     input port  45.10 ohm, return loss 25.76 dB, VSWR 1.109     the network as built
//     output port 49.63 ohm, return loss 48.57 dB, VSWR 1.007
//     input power ... / rating ... / tolerance ... / note: ...
//
// Everything comes from the pad's figures (pad_figures.hpp).

#include <ostream>
#include <string>

#include "padtool/figures/figure.hpp"

namespace padtool {

struct TablePadContext {
  std::string noun;           // the run's name for a pad: "pad", "network" (run_figures.hpp)
  const Figure* designed_db;  // the step's attenuation designed for, or none (a network analysed)
};

void write_table_pad(const Figure& pad, const TablePadContext& context, std::ostream& out);

}  // namespace padtool

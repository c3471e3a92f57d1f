#pragma once
// The balanced forms of the T and the Pi pad, for balanced (two-wire, floating) lines: each
// series resistor is split into two equal halves, one in each wire, and each shunt stays whole
// from wire to wire.
//
//   H:  in+ --R1/2--+--R2/2-- out+          O:  in+ --+--RC/2--+-- out+
//                   R3                              RA        RB
//       in- --R1/2--+--R2/2-- out-              in- --+--RC/2--+-- out-
//
// Driven from a floating source the two halves carry the same current, so each pad behaves as
// the unbalanced pad it came from: same attenuation, same port resistances, and each half
// takes half of its resistor's share of the power. Both therefore keep the T's and the Pi's
// design exactly, limits and unequal resistances included. Halving a stored real is exact.
//
// Worked example, 600 ohms and 20 dB: the T has R1 = R2 = 490.909 and R3 = 121.212, so the H
// has four halves of 245.455 and a shunt of 121.212; the Pi has RA = RB = 733.333 and
// RC = 2970, so the O has shunts of 733.333 and two halves of 1485.

#include "numeric/real.hpp"

namespace padtool {

struct HPadDesign {
  padcalc::Real input_half;   // R1 / 2, in each wire on the source side
  padcalc::Real output_half;  // R2 / 2, in each wire on the load side
  padcalc::Real shunt;        // R3, across the wires at the centre
};

struct OPadDesign {
  padcalc::Real input_shunt;   // RA, across the source side
  padcalc::Real output_shunt;  // RB, across the load side
  padcalc::Real series_half;   // RC / 2, in each wire
};

/// The calculator's T design for `loss_db` between source and load, split into its halves.
HPadDesign design_h_pad(padcalc::Real source, padcalc::Real load, padcalc::Real loss_db);
/// The calculator's Pi design, likewise.
OPadDesign design_o_pad(padcalc::Real source, padcalc::Real load, padcalc::Real loss_db);

}  // namespace padtool

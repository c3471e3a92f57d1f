#pragma once
// The L pad: one series resistor and one shunt resistor.
//
//   series on the source side:  in --Rs--+-- out      series on the load side:  in --+--Rs-- out
//                                        Rp                                          Rp
//                               com -----+-- com                            com -----+------ com
//
// Minimum loss, matched both ways. Between RS != RL the series resistor sits on the side of
// the larger resistance H and the shunt across the side of the smaller L:
//
//   Rs = sqrt(H (H - L)),   Rp = L sqrt(H / (H - L)),
//
// at the minimum loss 20 log10(sqrt(H / L) + sqrt(H / L - 1)) dB. From 75 to 50 ohms: 43.30 ohms
// in series on the 75-ohm side, 86.60 across the 50-ohm side, 5.719 dB. Between equal
// resistances there is none (it would be a bare wire).
//
// At any other loss an L pad can match one side only, and it keeps its series resistor on the
// matched side. The loss is measured as for every pad: power entering the pad over power in
// the load, A = 10^(dB / 10).
//
//   matched at the source: the input shows RS with the load connected. With P = Rp || RL,
//     RS = Rs + P and A = RS RL / P^2, so P = sqrt(RS RL / A), Rs = RS - P, Rp = P RL / (RL - P).
//     8 ohms, 6 dB: 3.9905 in series, 8.0381 across the load.
//   matched at the load: the output shows RL with the source resistance connected. With
//     C = Rp || RS and W = Rs + RL = 2 RL - C, RL = Rs + C and A = (W / RL)(1 + W (1/C - 1/RS)):
//     a cubic in C, falling steadily from infinity as C rises from 0 to min(RS, RL). It is solved
//     by bisection to the last bit of the extended type; then Rs = RL - C, Rp = C RS / (RS - C).
//     8 ohms, 6 dB: 4.1364 in series on the load side, 7.4722 across the source.
//
// Each one-side L has a least loss, where one of its resistors leaves (a wire or an open shunt);
// it needs a loss above it (l_pad_least_loss_db):
//   matched at the source: A > max(RS / RL, RL / RS);   matched at the load: A > 2 - L / H.

#include <optional>
#include <variant>

#include "padtool/network/topology.hpp"

namespace padtool {

struct LPadDesign {
  padcalc::Real series;  // Rs
  padcalc::Real shunt;   // Rp, across the side opposite the series resistor
  PadSide series_side;   // where Rs sits: the matched side, or the larger resistance's side
};

/// The minimum-loss L, matched both ways; none when source and load are equal.
std::optional<LPadDesign> design_minimum_loss_l(padcalc::Real source, padcalc::Real load);

/// The least loss, dB, of an L pad matched at `matched` between source and load (an L at that
/// loss lacks one of its resistors).
padcalc::Extended l_pad_least_loss_db(padcalc::Real source, padcalc::Real load, PadSide matched);

/// The L pad matched at `matched` for `loss_db`, which must exceed the least loss.
LPadDesign design_one_side_l(padcalc::Real source, padcalc::Real load, padcalc::Real loss_db,
                             PadSide matched);

/// An L pad asked for at or below its least loss.
struct LPadShortfall {
  padcalc::Extended least_loss_db;
  PadSide matched;
};

/// The L pad a request asks for. `loss_db` none asks for the minimum loss: the L matched both
/// ways, or between equal resistances, where that would be a bare wire, the L matched at
/// `matched` for the smallest loss padtool designs (kLowestAttenuation), as the T and the Pi
/// are designed for it there. A fixed loss gives the L matched at `matched`, or the shortfall
/// when the loss does not exceed that L's least.
std::variant<LPadDesign, LPadShortfall> design_l_pad(padcalc::Real source, padcalc::Real load,
                                                     std::optional<padcalc::Real> loss_db,
                                                     PadSide matched);

}  // namespace padtool

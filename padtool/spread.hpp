#pragma once
// What a tolerance does to a built pad: the three figures that move when the resistors move.

#include "padtool/pad_network.hpp"

namespace padtool {

/// The figures of one built network.
struct PadOutcome {
  Extended attenuation_db;      // the calculator's analysis
  Extended return_loss_in_db;   // input port against the source resistance
  Extended return_loss_out_db;  // output port against the load resistance
};

PadOutcome pad_outcome(const PadNetwork& network);

/// `network` with each resistor multiplied by (1 + deviation[i]).
PadNetwork deviated(const PadNetwork& network, const Extended (&deviation)[3]);

}  // namespace padtool

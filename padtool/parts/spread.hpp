#pragma once
// What a tolerance does to a built pad: the figures that move when the resistors move.

#include <span>
#include <vector>

#include "padtool/network/pad_network.hpp"

namespace padtool {

/// The figures of one built network.
struct PadOutcome {
  Extended attenuation_db;               // input to output (network_evaluation.hpp)
  std::vector<Extended> return_loss_db;  // per port, against its termination
  std::vector<Extended> port_ohms;       // per port: the resistance seen into it
};

PadOutcome pad_outcome(const PadNetwork& network);

/// The same into `out`, whose storage is reused from trial to trial.
void measure_outcome(const PadNetwork& network, PadOutcome& out);

/// `out` becomes `nominal` with each resistor multiplied by (1 + deviation[i]); `out` must
/// have as many resistors as `nominal` (a copy of it, reused from trial to trial).
void deviate(const PadNetwork& nominal, std::span<const Extended> deviation, PadNetwork& out);

}  // namespace padtool

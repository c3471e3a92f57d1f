/*
 * Measures a pad's attenuation and each port's return loss, and scales a nominal network's
 * resistors by relative deviations.
 */
#include "padtool/build/spread.hpp"

#include "padtool/network/network_evaluation.hpp"
#include "padtool/network/port_match.hpp"

namespace padtool {

PadOutcome pad_outcome(const PadNetwork& network) {
  PadOutcome outcome{attenuation_db(network), {}};
  for (std::size_t p = 0; p < network.topology->ports.size(); ++p)
    outcome.return_loss_db.push_back(
        return_loss_db(port_resistance(network, p), termination(network, p)));
  return outcome;
}

// `out` must already hold as many resistors as `nominal`; a deviation of 0.01 turns 100 ohms into
// 101.
void deviate(const PadNetwork& nominal, std::span<const Extended> deviation, PadNetwork& out) {
  for (std::size_t i = 0; i < nominal.resistors.size(); ++i)
    out.resistors[i] = nominal.resistors[i] * (1.0L + deviation[i]);
}

}  // namespace padtool

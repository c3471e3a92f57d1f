/*
 * Scores one built pad by its analysed attenuation and by each port's return loss against its own
 * termination, and makes the perturbed copy of a pad that a tolerance run scores.
 */
#include "padtool/spread.hpp"

#include "padtool/core_calls.hpp"
#include "padtool/port_resistance.hpp"
#include "padtool/reflection.hpp"

namespace padtool {

PadOutcome pad_outcome(const PadNetwork& network) {
  const PortResistances ports = port_resistances(network);
  return {network_attenuation_db(network), return_loss_db(ports.input, network.source),
          return_loss_db(ports.output, network.load)};
}

PadNetwork deviated(const PadNetwork& network, const Extended (&deviation)[3]) {
  PadNetwork out = network;
  for (int i = 0; i < 3; ++i)
    out.resistors[i] = network.resistors[i] * (1.0L + deviation[i]);
  return out;
}

}  // namespace padtool

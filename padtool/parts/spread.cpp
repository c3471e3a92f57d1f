/*
 * Measures a pad network's attenuation and each port's resistance and return loss, and builds
 * deviated copies of a nominal network for tolerance trials.
 */
#include "padtool/parts/spread.hpp"

#include "padtool/network/network_evaluation.hpp"
#include "padtool/network/port_match.hpp"

namespace padtool {

PadOutcome pad_outcome(const PadNetwork& network) {
  PadOutcome outcome;
  measure_outcome(network, outcome);
  return outcome;
}

void measure_outcome(const PadNetwork& network, PadOutcome& out) {
  out.attenuation_db = attenuation_db(network);
  // Resizing rather than rebuilding lets a reused outcome keep its storage, while fitting it to
  // this network's port count.
  out.return_loss_db.resize(network.topology->ports.size());
  out.port_ohms.resize(network.topology->ports.size());
  for (std::size_t p = 0; p < out.return_loss_db.size(); ++p) {
    out.port_ohms[p] = port_resistance(network, p);
    out.return_loss_db[p] = return_loss_db(out.port_ohms[p], termination(network, p));
  }
}

void deviate(const PadNetwork& nominal, std::span<const Extended> deviation, PadNetwork& out) {
  for (std::size_t i = 0; i < nominal.resistors.size(); ++i)
    out.resistors[i] = nominal.resistors[i] * (1.0_ext + deviation[i]);
}

}  // namespace padtool

/*
 * Wraps the calculator's pad design and analysis for padtool's `PadNetwork`. Each function
 * branches on `Topology::kT`; any other topology is treated as a Pi. The two local helpers convert
 * a `PadNetwork` into the calculator's own network by passing source, load and the three resistors
 * in array order. Design fills that array from R1..R3 or RA..RC, and analysis calls the matching
 * decibel and share functions.
 */
#include "padtool/core_calls.hpp"

#include "analysis/network_analysis.hpp"
#include "state/value_limits.hpp"

namespace padtool {

namespace {

padcalc::TNetwork t_network(const PadNetwork& n) {
  return {n.source, n.load, n.resistors[0], n.resistors[1], n.resistors[2]};
}

padcalc::PiNetwork pi_network(const PadNetwork& n) {
  return {n.source, n.load, n.resistors[0], n.resistors[1], n.resistors[2]};
}

}  // namespace

PadNetwork designed_network(Real source, Real load, Real loss_db, Topology topology) {
  PadNetwork network{.topology = topology, .source = source, .load = load, .resistors = {}};
  if (topology == Topology::kT) {
    const padcalc::TPadDesign pad = padcalc::design_t_pad(source, load, loss_db);
    network.resistors = {pad.R1, pad.R2, pad.R3};
  } else {
    const padcalc::PiPadDesign pad = padcalc::design_pi_pad(source, load, loss_db);
    network.resistors = {pad.RA, pad.RB, pad.RC};
  }
  return network;
}

Real minimum_loss_design_db(Real source, Real load) {
  // The raw minimum loss from `source_load_losses` is clamped before it is returned, so the value
  // is one the design functions accept.
  return padcalc::clamp_attenuation(padcalc::source_load_losses(source, load).DBMINLOSS);
}

Real network_attenuation_db(const PadNetwork& network) {
  if (network.topology == Topology::kT)
    return padcalc::t_network_decibels(t_network(network));
  return padcalc::pi_network_decibels(pi_network(network));
}

NetworkLoss analyse_network(const PadNetwork& network) {
  if (network.topology == Topology::kT) {
    const padcalc::TShares p = padcalc::t_network_shares(t_network(network));
    // The attenuation goes through `network_attenuation_db`, which converts the network a second
    // time, so both figures come from the same resistor order.
    return {network_attenuation_db(network), {p.P1, p.P2, p.P3}};
  }
  const padcalc::PiShares p = padcalc::pi_network_shares(pi_network(network));
  return {network_attenuation_db(network), {p.PA, p.PB, p.PC}};
}

}  // namespace padtool

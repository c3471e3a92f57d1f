#include "padtool/core_calls.hpp"

#include "analysis/network_analysis.hpp"
#include "design/pad_design.hpp"

namespace padtool {

namespace {

// The bounds every pass of the calculator puts on the attenuation before designing.
Real lowest_loss_db() {
  return Real(0.001L);
}
Real highest_loss_db() {
  return Real(80.0L);
}

padcalc::DESIGNSTATE state_for(const PadNetwork& network) {
  padcalc::DESIGNSTATE state{};
  state.RS = network.source;
  state.RL = network.load;
  if (network.topology == Topology::kT) {
    state.R1 = network.resistors[0];
    state.R2 = network.resistors[1];
    state.R3 = network.resistors[2];
  } else {
    state.RA = network.resistors[0];
    state.RB = network.resistors[1];
    state.RC = network.resistors[2];
  }
  return state;
}

}  // namespace

padcalc::DESIGNSTATE design_both_pads(Real source, Real load, Real loss_db) {
  padcalc::DESIGNSTATE state{};
  state.RS = source;
  state.RL = load;
  state.DB1 = loss_db;
  state.CHOICE = 'E';
  padcalc::COMPUTEPIRESISTORS(state);
  padcalc::COMPUTETRESISTORS(state);
  padcalc::COMPUTEPOWERT(state);
  padcalc::COMPUTEPOWERPI(state);
  return state;
}

SourceLoadLosses source_load_losses(Real source, Real load) {
  padcalc::DESIGNSTATE state{};
  state.RS = source;
  state.RL = load;
  state.DB1 = Real(10.0L);  // any attenuation: both losses depend on RS and RL only
  padcalc::COMPUTETRESISTORS(state);
  return {state.DBMINLOSS, state.DBMISMATCH};
}

Real minimum_loss_design_db(Real source, Real load) {
  Real loss = source_load_losses(source, load).minimum_loss_db;
  if (loss < lowest_loss_db())
    loss = lowest_loss_db();
  if (loss > highest_loss_db())
    loss = highest_loss_db();
  return loss;
}

PadNetwork network_of(const padcalc::DESIGNSTATE& state, Topology topology) {
  PadNetwork network;
  network.topology = topology;
  network.source = state.RS;
  network.load = state.RL;
  network.resistors = topology == Topology::kT ? std::array<Real, 3>{state.R1, state.R2, state.R3}
                                               : std::array<Real, 3>{state.RA, state.RB, state.RC};
  return network;
}

Real network_attenuation_db(const PadNetwork& network) {
  padcalc::DESIGNSTATE state = state_for(network);
  if (network.topology == Topology::kT) {
    padcalc::COMPUTETDECIBELS(state);
    return state.DB2;
  }
  padcalc::COMPUTEPIDECIBELS(state);
  return state.DB3;
}

NetworkLoss analyse_network(const PadNetwork& network) {
  padcalc::DESIGNSTATE state = state_for(network);
  if (network.topology == Topology::kT) {
    padcalc::COMPUTETDECIBELS(state);
    padcalc::COMPUTEPOWERT(state);
    return {state.DB2, {state.P1, state.P2, state.P3}};
  }
  padcalc::COMPUTEPIDECIBELS(state);
  padcalc::COMPUTEPOWERPI(state);
  return {state.DB3, {state.PA, state.PB, state.PC}};
}

}  // namespace padtool

#pragma once
// The calculator's own design and analysis, called exactly as its main loop calls them, so that
// padtool's numbers are the calculator's numbers digit for digit. Nothing here computes a pad:
// it only fills the design state, calls the operations and reads the fields back.

#include <array>

#include "control/design_state.hpp"
#include "padtool/pad_network.hpp"

namespace padtool {

/// The pass the calculator runs after its start values: the Pi pad is designed, then the T pad,
/// then the power shares of both are computed. `loss_db` is used as it stands (no clamp).
padcalc::DESIGNSTATE design_both_pads(Real source, Real load, Real loss_db);

/// The two losses that depend on source and load alone: the loss of the minimum-loss matching
/// pad between them and the mismatch loss of the load connected straight to the source.
struct SourceLoadLosses {
  Real minimum_loss_db;
  Real mismatch_loss_db;
};
SourceLoadLosses source_load_losses(Real source, Real load);

/// The attenuation the calculator's key G leads to: the minimum loss, brought into the 0.001 to
/// 80 dB range that every pass applies before it designs.
Real minimum_loss_design_db(Real source, Real load);

/// The T network (R1, R2, R3) or the Pi network (RA, RB, RC) held in a design state.
PadNetwork network_of(const padcalc::DESIGNSTATE& state, Topology topology);

/// Attenuation of a network as it stands (dB, power entering the pad over power in the load).
Real network_attenuation_db(const PadNetwork& network);

/// Attenuation and the three resistors' shares of the input power (percent).
struct NetworkLoss {
  Real attenuation_db;
  std::array<Real, 3> shares_percent;
};
NetworkLoss analyse_network(const PadNetwork& network);

}  // namespace padtool

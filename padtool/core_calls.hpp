#pragma once
// The calculator's own design and analysis functions, applied to padtool's networks, so that
// padtool's numbers are the calculator's numbers digit for digit.

#include <array>

#include "design/pad_design.hpp"
#include "padtool/pad_network.hpp"

namespace padtool {

using padcalc::SourceLoadLosses;

/// The pad of `topology` designed for `loss_db` between source and load; `loss_db` is used as
/// it stands (no clamp).
PadNetwork designed_network(Real source, Real load, Real loss_db, Topology topology);

/// The attenuation the calculator's key G leads to: the minimum loss, brought into the
/// designable range that every pass applies before it designs.
Real minimum_loss_design_db(Real source, Real load);

/// Attenuation of a network as it stands (dB, power entering the pad over power in the load).
Real network_attenuation_db(const PadNetwork& network);

/// Attenuation and the three resistors' shares of the input power (percent).
struct NetworkLoss {
  Real attenuation_db;
  std::array<Real, 3> shares_percent;
};
NetworkLoss analyse_network(const PadNetwork& network);

}  // namespace padtool

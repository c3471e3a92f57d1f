#pragma once
// The figures of a network as padtool reports them: from the entry's closed forms when it has
// them (the calculator's own analysis for T and Pi, so the digits are the calculator's), else
// from the nodal solve (nodal_evaluation.hpp). Attenuation and shares are stored reals, as the
// calculator stores them; port resistances stay in extended precision.

#include <cstddef>
#include <vector>

#include "padtool/network/pad_network.hpp"

namespace padtool {

/// Attenuation in dB: power entering the pad over power in the load.
Real attenuation_db(const PadNetwork& network);

/// Each part's share of the input power, percent, in part order.
std::vector<Real> shares_percent(const PadNetwork& network);

/// The resistance seen into `port` with every other port terminated (the input with the load
/// connected, the output with the source resistance connected).
Extended port_resistance(const PadNetwork& network, std::size_t port);

}  // namespace padtool

#pragma once
// Where the power entering any one port goes: each part's share of it, with every other port
// closed by its termination (the source resistance at the input, the load at the others).
//
// Driving the input gives the shares every report shows. Driving the output tells what the pad
// does the other way round, as when it is fitted reversed or a reflection comes back from the
// load: the shares follow the current, so the shunt at the driven end takes the most. The
// 50-ohm 10 dB Pi pad driven from its output puts 51.9 % into its output shunt and 5.2 % into
// its input shunt; driven from its input, the other way about.

#include <cstddef>
#include <vector>

#include "padtool/network/pad_network.hpp"

namespace padtool {

/// Each part's share, percent, of the power entering `driven` (part order; 0 for a wire).
std::vector<Extended> driven_shares_percent(const PadNetwork& network, std::size_t driven);

}  // namespace padtool

#pragma once
// The resistive star splitter: N + 1 equal arms meet at a centre node, one arm from the input
// port and one to each of the N outputs, every port at the same resistance Z.
//
//   arm = Z (N - 1) / (N + 1)
//
// Looking into any port with the others terminated: arm + (arm + Z) / N = Z, so every port is
// matched. The centre node sits at 2 / (N + 1) of the input port's voltage and each output at
// 1 / N of it, so each output lies 20 log10(N) dB below the input (power entering the input over
// power in one output's load). Worked examples: 50 ohms, 2 ways: arms of 16.667 ohms, 6.021 dB;
// 75 ohms, 3 ways: 37.5 ohms, 9.542 dB. The star is symmetric, so the isolation between two
// outputs equals the same 20 log10(N) dB: a resistive splitter isolates its outputs no better
// than it passes the signal.
//
// Of the power entering the input, the input arm takes (N - 1) / (N + 1), each output arm
// (N - 1) / ((N + 1) N^2) and each load 1 / N^2.

#include "numeric/real.hpp"

namespace padtool {

inline constexpr int kFewestWays = 2;
inline constexpr int kMostWays = 16;

/// The arm resistance for `ways` outputs (kFewestWays to kMostWays) at `impedance` ohms.
padcalc::Real splitter_arm(padcalc::Real impedance, int ways);

/// 20 log10(ways): the loss from the input to each output, and the isolation between outputs.
padcalc::Extended splitter_loss_db(int ways);

}  // namespace padtool

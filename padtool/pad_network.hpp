#pragma once
// A three-resistor pad between a source and a load: the network every padtool computation
// works on.
//
//   T:   source -- R1 --+-- R2 -- load        Pi:  source --+-- RC --+-- load
//                       R3                                  RA       RB
//   common -------------+-------- common      common -------+--------+-- common
//
// The resistors are held in that naming order: R1, R2, R3 for the T pad and RA, RB, RC for the
// Pi pad. Every value is a stored real, exactly as the calculator holds it.

#include <array>
#include <string_view>

#include "numeric/real.hpp"

namespace padtool {

using padcalc::Extended;
using padcalc::Real;

enum class Topology { kT, kPi };

struct PadNetwork {
  Topology topology = Topology::kT;
  Real source;                    // ohms, generator resistance at the input side
  Real load;                      // ohms, termination at the output side
  std::array<Real, 3> resistors;  // R1, R2, R3 or RA, RB, RC
};

/// "T" or "Pi".
std::string_view topology_name(Topology topology);

/// {"R1", "R2", "R3"} or {"RA", "RB", "RC"}.
const std::array<std::string_view, 3>& resistor_names(Topology topology);

/// True for the resistors that lie in series between input and output (R1, R2; RC); the
/// others are shunts to the common line.
bool is_series_resistor(Topology topology, int index);

}  // namespace padtool

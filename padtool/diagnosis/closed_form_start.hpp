#pragma once
// The exact low-frequency values of a T or a Pi from its measured two-port, where the fit
// starts. At a frequency low enough that the parts are their resistances,
//
//   T, from Z:   the shunt is Z12, the series arms Z11 - Z12 and Z22 - Z12;
//   Pi, from Y:  the series part is -1/Y12, the shunts 1/(Y11 + Y12) and 1/(Y22 + Y12),
//
// with Z = sqrt(R) (I - S)^-1 (I + S) sqrt(R) for the ports' real references R and Y = Z^-1.
// The shape is read from the topology (two series parts and a shunt between them and the
// common line, or one series part and a shunt at each port), never from its name. A one-path
// measurement has no S22, and any other pad no closed form: both start from the nominal values.

#include <optional>
#include <vector>

#include "padtool/measurement/measured_two_port.hpp"
#include "padtool/network/topology.hpp"

namespace padtool {

/// Each part's resistance (part order) from the measurement at `point`, or none.
std::optional<std::vector<double>> closed_form_values(const Topology& topology,
                                                      const MeasuredTwoPort& measured,
                                                      std::size_t point);

}  // namespace padtool

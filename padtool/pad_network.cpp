/*
 * Maps a topology to its display name, its resistor names, and which of its resistors are in
 * series.
 */
#include "padtool/pad_network.hpp"

namespace padtool {

std::string_view topology_name(Topology topology) {
  return topology == Topology::kT ? "T" : "Pi";
}

const std::array<std::string_view, 3>& resistor_names(Topology topology) {
  static constexpr std::array<std::string_view, 3> kT{"R1", "R2", "R3"};
  static constexpr std::array<std::string_view, 3> kPi{"RA", "RB", "RC"};
  return topology == Topology::kT ? kT : kPi;
}

bool is_series_resistor(Topology topology, int index) {
  // For the T, indices 0 and 1 are series and 2 is the shunt; for the Pi only index 2, RC.
  return topology == Topology::kT ? index != 2 : index == 2;
}

}  // namespace padtool

#pragma once
// The table of pads padtool knows. Each entry is a `Topology` (topology.hpp) defined in a file
// of its own (t_pad.cpp, pi_pad.cpp); options, reports and netlists all come from the table.
//
// Adding a topology: write its entry (nodes, parts, ports, caption places, and a design
// function when it can be designed) in a new file beside t_pad.cpp, declare its accessor in
// topology_entries.hpp, and add it to the list in topology_table.cpp. Nothing else changes: the
// command line offers `analyse --<key>` and `design --pad <key>` for it, and every writer and
// every computation walks its parts and ports.

#include <span>
#include <string_view>

#include "padtool/network/topology.hpp"

namespace padtool {

/// Every entry, in the order reports list them (T, Pi, bridged-T, H, O, then the two L
/// layouts).
std::span<const Topology* const> topologies();

/// The entry with `key` ("t", "pi", "bridged-t", "h", "o", "l", "l-load"), or none.
const Topology* find_topology(std::string_view key);

}  // namespace padtool

/*
 * Keeps every pad topology in one table, filled on first call from each entry's accessor, and
 * finds one by its key, giving null when no key matches.
 */
#include "padtool/network/topology_table.hpp"

#include <array>

#include "padtool/network/topology_entries.hpp"

namespace padtool {

std::span<const Topology* const> topologies() {
  static const std::array<const Topology*, 2> kTable{&t_pad(), &pi_pad()};
  return kTable;
}

const Topology* find_topology(std::string_view key) {
  for (const Topology* topology : topologies())
    if (topology->key == key)
      return topology;
  return nullptr;
}

}  // namespace padtool

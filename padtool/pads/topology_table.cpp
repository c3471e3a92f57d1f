/*
 * Keeps the fixed list of pad entries in report order and finds one by key with a linear scan,
 * giving null when no key matches.
 */
#include "padtool/pads/topology_table.hpp"

#include <array>

#include "padtool/pads/topology_entries.hpp"

namespace padtool {

std::span<const Topology* const> topologies() {
  static const std::array<const Topology*, 7> kTable{
      &t_pad(), &pi_pad(), &bridged_t_pad(), &h_pad(), &o_pad(), &l_pad(), &l_load_pad()};
  return kTable;
}

const Topology* find_topology(std::string_view key) {
  for (const Topology* topology : topologies())
    if (topology->key == key)
      return topology;
  return nullptr;
}

}  // namespace padtool

#pragma once
// A pad to design, as a table of cases names it: its terminations, its attenuation and its
// topology's name; and the exact network designed for it.

#include "padtool/network/pad_network.hpp"
#include "padtool/pads/topology_table.hpp"

namespace padtool {

struct Design {
  Extended source, load, db;
  const char* topology;
};

inline PadNetwork designed(const Design& d) {
  return designed_network(*find_topology(d.topology), Real(d.source), Real(d.load), Real(d.db));
}

}  // namespace padtool

#include "padtool/network/pad_network.hpp"

namespace padtool {

Real termination(const PadNetwork& network, std::size_t port) {
  return port == 0 ? network.source : network.load;
}

PadNetwork designed_network(const Topology& topology, Real source, Real load, Real db) {
  return {&topology, source, load, topology.design(source, load, db)};
}

}  // namespace padtool

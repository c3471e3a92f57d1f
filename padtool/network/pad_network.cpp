/*
 * Maps ports to terminations and builds designed pads. Without choose, the network points at the
 * topology passed in, which must outlive it.
 */
#include "padtool/network/pad_network.hpp"

namespace padtool {

Real termination(const PadNetwork& network, std::size_t port) {
  return port == 0 ? network.source : network.load;
}

PadNetwork designed_network(const Topology& topology, Real source, Real load, Real db,
                            const DesignOptions& options) {
  const Topology& layout = topology.choose ? topology.choose(source, load, options) : topology;
  return {&layout, source, load, topology.design(topology, source, load, db, options)};
}

}  // namespace padtool

#include "padtool/port_resistance.hpp"

namespace padtool {

namespace {

Extended parallel(Extended a, Extended b) {
  return a * b / (a + b);
}

}  // namespace

PortResistances port_resistances(const PadNetwork& network) {
  const Extended rs = network.source;
  const Extended rl = network.load;
  const Extended a = network.resistors[0];
  const Extended b = network.resistors[1];
  const Extended c = network.resistors[2];
  if (network.topology == Topology::kT) {
    // a = R1 (source side), b = R2 (load side), c = R3 (shunt).
    return {a + parallel(c, b + rl), b + parallel(c, a + rs)};
  }
  // a = RA (shunt, source side), b = RB (shunt, load side), c = RC (series).
  return {parallel(a, c + parallel(b, rl)), parallel(b, c + parallel(a, rs))};
}

}  // namespace padtool

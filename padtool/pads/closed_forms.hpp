#pragma once
// Closed forms given as three plain functions of the network: the exact analysis of an entry
// whose figures are formulas (the T and Pi pads, the splitter).
//
//   constexpr ClosedForms kExact{attenuation, shares, port_ohms};
//   static constexpr Topology kEntry{..., .exact = &kExact};

#include <cstddef>
#include <vector>

#include "padtool/network/pad_network.hpp"
#include "padtool/network/topology.hpp"

namespace padtool {

class ClosedForms final : public ExactAnalysis {
 public:
  using Attenuation = Real (*)(const PadNetwork& network);
  using Shares = std::vector<Real> (*)(const PadNetwork& network);
  using PortResistance = Extended (*)(const PadNetwork& network, std::size_t port);

  constexpr ClosedForms(Attenuation attenuation, Shares shares, PortResistance port)
      : attenuation_(attenuation), shares_(shares), port_(port) {}

  Real attenuation_db(const PadNetwork& network) const override { return attenuation_(network); }
  std::vector<Real> shares_percent(const PadNetwork& network) const override {
    return shares_(network);
  }
  Extended port_resistance(const PadNetwork& network, std::size_t port) const override {
    return port_(network, port);
  }

 private:
  Attenuation attenuation_;
  Shares shares_;
  PortResistance port_;
};

}  // namespace padtool

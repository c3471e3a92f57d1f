#include "padtool/rf/rf_network.hpp"

#include <array>

namespace padtool {

namespace {

template <class Scalar, class Admittance>
ScatteringMatrix<Scalar> solve(const RfNetwork& network, Admittance admittance) {
  std::array<NodalBranch<Scalar>, kMostParts> branches{};
  std::size_t count = 0;
  for (const RfPart& part : network.parts) {
    if (part.build == PartBuild::kOpen)
      continue;
    NodalBranch<Scalar>& branch = branches[count++];
    branch.from = part.from;
    branch.to = part.to;
    branch.wire = part.build == PartBuild::kWire || !admittance(part, branch.admittance);
  }
  return scattering_matrix<Scalar>(network.nodes, std::span(branches.data(), count), network.ports);
}

}  // namespace

ScatteringMatrix<Extended> dc_scattering(const RfNetwork& network) {
  // A resistance of exactly zero is a wire at DC.
  return solve<Extended>(network, [](const RfPart& part, Extended& y) {
    if (part.ohms == 0.0L)
      return false;
    y = 1.0L / part.ohms;
    return true;
  });
}

ScatteringMatrix<Complex> scattering_at(const RfNetwork& network, Extended hz) {
  const Extended omega = angular_frequency(hz);
  return solve<Complex>(network, [&](const RfPart& part, Complex& y) {
    if (series_arm(part.ohms, network.parasitics, omega) == Complex(0.0L, 0.0L))
      return false;
    y = part_admittance(part.ohms, network.parasitics, omega);
    return true;
  });
}

RfNetwork deviated_parts(const RfNetwork& network, std::span<const Extended> deviation) {
  RfNetwork out = network;
  for (std::size_t i = 0; i < out.parts.size() && i < deviation.size(); ++i)
    out.parts[i].ohms *= 1.0L + deviation[i];
  return out;
}

}  // namespace padtool

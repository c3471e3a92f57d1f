/*
 * Turns a pad into an RfNetwork of parts and solves its S-parameters, at DC in Extended arithmetic
 * or at a frequency in Complex, through ScatteringSolver. Both paths sort the parts the same way:
 * wires join their nodes in the nodal layout, branches are stamped as admittances, and opens
 * contribute nothing. FrequencySolver lays out the nodes and collects the branches once, then
 * restamps them at each new omega. Solving a different network needs lay_out first, since the
 * stored branches belong to the network last given.
 */
#include "padtool/rf/rf_network.hpp"

#include <array>

namespace padtool {

namespace {

// A part is a wire when the pad leaves it out as one, or when its series arm vanishes: at
// DC when its resistance is zero, at a frequency when its inductance is zero as well.
bool is_wire(const RfPart& part, bool at_dc, const Parasitics& parasitics) {
  if (part.build == PartBuild::kWire)
    return true;
  // At a frequency, a zero-ohm part with inductance still has the finite admittance 1/(jwL) + jwC,
  // so it stays a branch. At DC the same part is a short.
  return part.build == PartBuild::kPart && part.ohms == 0.0_ext &&
         (at_dc || parasitics.series_henry == 0.0_ext);
}

bool is_branch(const RfPart& part, bool at_dc, const Parasitics& parasitics) {
  // An open is neither a wire nor a branch, so it is left out of both the layout and the matrix.
  return part.build == PartBuild::kPart && !is_wire(part, at_dc, parasitics);
}

NodalLayout layout_of(const RfNetwork& network, bool at_dc) {
  // Fixed arrays with no allocation; a network holds at most kMostParts parts, which bounds both
  // counts.
  std::array<std::array<int, 2>, kMostParts> wires{}, branches{};
  std::size_t wire_count = 0, branch_count = 0;
  for (const RfPart& part : network.parts) {
    if (is_wire(part, at_dc, network.of(part)))
      wires[wire_count++] = {part.from, part.to};
    else if (is_branch(part, at_dc, network.of(part)))
      branches[branch_count++] = {part.from, part.to};
  }
  // Ports last, because ScatteringSolver solves through the port equations alone.
  return nodal_layout(network.nodes, std::span(wires.data(), wire_count),
                      std::span(branches.data(), branch_count), network.ports,
                      NodalOrder::kPortsLast);
}

}  // namespace

FrequencySolver::FrequencySolver(const RfNetwork& network)
    : solver_(layout_of(network, false), network.ports) {
  take_branches(network);
}

void FrequencySolver::lay_out(const RfNetwork& network) {
  solver_.lay_out(layout_of(network, false), network.ports);
  take_branches(network);
}

void FrequencySolver::take_branches(const RfNetwork& network) {
  // Reset so that lay_out replaces the previous network's branches instead of appending to them.
  branch_count_ = 0;
  for (const RfPart& part : network.parts)
    if (is_branch(part, false, network.of(part)))
      branches_[branch_count_++] = {part.from, part.to, static_cast<double>(part.ohms),
                                    static_cast<double>(network.of(part).series_henry),
                                    static_cast<double>(network.of(part).parallel_farad)};
}

void FrequencySolver::solve(Extended hz, std::span<Complex> out) {
  const auto omega = static_cast<double>(angular_frequency(hz));
  // Clears the previous frequency's stamps; every branch is then restamped at the new omega.
  solver_.begin();
  for (std::size_t b = 0; b < branch_count_; ++b) {
    const Branch& part = branches_[b];
    solver_.add_branch(part.from, part.to,
                       part_admittance(part.ohms, part.henry, part.farad, omega));
  }
  solver_.scattering(out);
}

ScatteringMatrix<Extended> dc_scattering(const RfNetwork& network) {
  // A layout of its own, since zero-ohm parts become wires at DC even when they have inductance.
  ScatteringSolver<Extended> solver(layout_of(network, true), network.ports);
  solver.begin();
  for (const RfPart& part : network.parts)
    if (is_branch(part, true, network.of(part)))
      solver.add_branch(part.from, part.to, 1.0_ext / part.ohms);
  // A buffer sized for the most ports, of which only the first n * n values are used.
  std::array<Extended, kMostPorts * kMostPorts> flat{};
  const std::size_t n = network.ports.size();
  solver.scattering(std::span(flat.data(), n * n));
  return ScatteringMatrix<Extended>::from_rows(flat, static_cast<int>(n));
}

ScatteringMatrix<Complex> scattering_at(const RfNetwork& network, Extended hz) {
  // A fresh solver and layout on every call; sweep_network reuses one solver across all its
  // frequencies.
  FrequencySolver solver(network);
  std::array<Complex, kMostPorts * kMostPorts> flat{};
  const std::size_t n = network.ports.size();
  solver.solve(hz, std::span(flat.data(), n * n));
  return ScatteringMatrix<Complex>::from_rows(flat, static_cast<int>(n));
}

RfNetwork rf_network(const PadNetwork& pad, std::span<const PartBuild> builds,
                     const Parasitics& parasitics, std::span<const std::optional<PartPair>> pairs) {
  // Gives each resistor the same parasitics, then drops the per-part copies so that `of` falls
  // back to network.parasitics.
  const std::vector<Parasitics> each(pad.resistors.size(), parasitics);
  RfNetwork network = rf_network(pad, builds, std::span<const Parasitics>(each), pairs);
  // Every part alike: the network's parasitics, none of its own.
  network.parasitics = parasitics;
  for (RfPart& part : network.parts)
    part.own.reset();
  return network;
}

RfNetwork rf_network(const PadNetwork& pad, std::span<const PartBuild> builds,
                     std::span<const Parasitics> parasitics,
                     std::span<const std::optional<PartPair>> pairs) {
  RfNetwork network;
  rf_network(pad, builds, parasitics, pairs, network);
  return network;
}

void rf_network(const PadNetwork& pad, std::span<const PartBuild> builds,
                std::span<const Parasitics> parasitics,
                std::span<const std::optional<PartPair>> pairs, RfNetwork& network) {
  const Topology& topology = *pad.topology;
  network.nodes = static_cast<int>(topology.nodes.size());
  network.parts.clear();
  network.ports.clear();
  network.parasitics = Parasitics{};
  for (std::size_t i = 0; i < topology.parts.size(); ++i) {
    const int from = static_cast<int>(topology.parts[i].from);
    const int to = static_cast<int>(topology.parts[i].to);
    // A pair only counts for a built part; a wire or an open keeps its single value.
    const PartPair* pair = i < pairs.size() && pairs[i] ? &*pairs[i] : nullptr;
    const std::optional<Parasitics> own =
        builds[i] == PartBuild::kPart ? std::optional<Parasitics>(parasitics[i]) : std::nullopt;
    if (!pair || builds[i] != PartBuild::kPart) {
      network.parts.push_back({from, to, pad.resistors[i], builds[i], own});
    } else if (pair->series) {
      // The series pair's meeting node is numbered after the topology's own: with 4 nodes, the
      // first pair gets node 4 and the next gets 5.
      const int inner = network.nodes++;
      network.parts.push_back({from, inner, pair->first, PartBuild::kPart, own});
      network.parts.push_back({inner, to, pair->second, PartBuild::kPart, own});
    } else {
      // In parallel, both parts span the resistor's own nodes, so no node is added.
      network.parts.push_back({from, to, pair->first, PartBuild::kPart, own});
      network.parts.push_back({from, to, pair->second, PartBuild::kPart, own});
    }
  }
  for (std::size_t p = 0; p < topology.ports.size(); ++p)
    network.ports.push_back({static_cast<int>(topology.ports[p].plus),
                             static_cast<int>(topology.ports[p].minus), termination(pad, p)});
}

RfNetwork deviated_parts(const RfNetwork& network, std::span<const Extended> deviation) {
  RfNetwork out = network;
  // Indices follow network.parts, where a pair already counts as two parts. Parts beyond the
  // deviation list keep their value. For example, 100 ohms with a deviation of 0.01 becomes 101
  // ohms.
  for (std::size_t i = 0; i < out.parts.size() && i < deviation.size(); ++i)
    out.parts[i].ohms *= 1.0_ext + deviation[i];
  return out;
}

}  // namespace padtool

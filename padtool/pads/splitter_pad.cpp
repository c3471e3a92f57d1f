/*
 * Builds one splitter Topology for each way count from kFewestWays to kMostWays, generating its
 * node, part and port tables at start-up. The design fills every arm with the same splitter_arm
 * value. Attenuation, shares, port resistances and the extra isolation figure come from
 * splitter_figures and splitter_port_resistance applied to the network's resistors and load.
 * Entries are built once, on the first call, into a static deque. Each Topology points into its
 * own Entry's vectors and strings.
 */
#include "padtool/pads/splitter_pad.hpp"

#include <array>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "padtool/network/pad_network.hpp"
#include "padtool/pads/closed_forms.hpp"
#include "padtool/pads/star_splitter.hpp"

namespace padtool {

namespace {

// Every arm alike: the input arm and one arm for each of the entry's outputs.
std::vector<Real> design(const Topology& self, Real, Real load, Real, const DesignOptions&) {
  // One part is the input arm, so 4 parts mean 3 ways.
  const int ways = static_cast<int>(self.parts.size()) - 1;
  return std::vector<Real>(self.parts.size(), splitter_arm(load, ways));
}

Real attenuation(const PadNetwork& n) {
  // Takes the first output's loss as the pad's attenuation.
  return Real(splitter_figures(n.resistors, n.load).loss_db.front());
}

std::vector<Real> shares(const PadNetwork& n) {
  const std::vector<Extended> percent = splitter_figures(n.resistors, n.load).arm_percent;
  return {percent.begin(), percent.end()};
}

Extended port_ohms(const PadNetwork& n, std::size_t port) {
  return splitter_port_resistance(n.resistors, n.load, port);
}

Extended isolation(const PadNetwork& n) {
  return splitter_figures(n.resistors, n.load).isolation_db;
}

constexpr ClosedForms kExact{attenuation, shares, port_ohms};
constexpr std::array<ExtraFigure, 1> kExtra{
    {{.name = "isolation_db", .heading = "isolation", .value = isolation}}};

// One entry with the storage its spans point into.
struct Entry {
  std::deque<std::string> texts;  // names of nodes, parts and ports; a deque never moves them
  std::vector<std::string_view> nodes;
  std::vector<Part> parts;
  std::vector<Port> ports;
  std::vector<std::size_t> arms;  // the output arms and their ports: R1 ... RN, output1 ...
  Topology topology;

  std::string_view text(std::string value) { return texts.emplace_back(std::move(value)); }

  explicit Entry(int ways) {
    // Node indices run com 0, in 1, outputs 2 to ways + 1, then the centre; with 2 ways the centre
    // is node 4.
    const NodeIndex centre = static_cast<NodeIndex>(ways) + 2;
    nodes = {"com", "in"};
    for (int k = 1; k <= ways; ++k)
      nodes.push_back(text(std::string("o").append(std::to_string(k))));
    nodes.push_back("c");
    parts.push_back(
        {.name = "R0", .from = 1, .to = centre, .arm = Arm::kSeries, .place = "input arm"});
    ports.push_back({.name = "input", .tag = "in", .plus = 1, .minus = 0});
    for (int k = 1; k <= ways; ++k) {
      const NodeIndex out = static_cast<NodeIndex>(k) + 1;
      parts.push_back({text(std::string("R").append(std::to_string(k))), centre, out, Arm::kSeries,
                       text("arm " + std::to_string(k)), 0});
      ports.push_back(
          {text("output" + std::to_string(k)), text("out" + std::to_string(k)), out, 0});
      // Stores 1 to ways, which serve as both part and port indices because arm Rk is part k and
      // outputk is port k.
      arms.push_back(static_cast<std::size_t>(k));
    }
    topology = {.name = "Splitter",
                .key = "splitter",
                .nodes = nodes,
                .parts = parts,
                .ports = ports,
                .design = design,
                .exact = &kExact};
    topology.extra = kExtra;
    topology.alike = arms;  // part k is arm k and leads to port k
    topology.alike_ports = arms;
  }
};

}  // namespace

const Topology& splitter_topology(int ways) {
  // A deque never relocates elements on emplace_back, so each Entry, and the views its topology
  // holds into its own vectors, stays valid.
  static const std::deque<Entry> kEntries = [] {
    std::deque<Entry> entries;
    for (int ways = kFewestWays; ways <= kMostWays; ++ways)
      entries.emplace_back(ways);
    return entries;
  }();
  // ways must lie between kFewestWays and kMostWays; 2 maps to the first entry.
  return kEntries[static_cast<std::size_t>(ways - kFewestWays)].topology;
}

}  // namespace padtool

#include "padtool/network/nodal_solver.hpp"

namespace padtool {

namespace {

// Groups of nodes under union; the smaller number stays a group's root, so the common line
// (0) is always the root of its own group.
class NodeGroups {
 public:
  explicit NodeGroups(int nodes) {
    for (int n = 0; n < nodes; ++n)
      root_[n] = n;
  }
  int find(int n) const {
    while (root_[n] != n)
      n = root_[n];
    return n;
  }
  void join(int a, int b) {
    const int x = find(a), y = find(b);
    root_[x < y ? y : x] = x < y ? x : y;
  }

 private:
  std::array<int, kMostNodes> root_{};
};

}  // namespace

NodalLayout nodal_layout(int nodes, std::span<const std::array<int, 2>> wires,
                         std::span<const std::array<int, 2>> branches,
                         std::span<const NodalPort> ports, NodalOrder order) {
  NodeGroups wired(nodes);
  for (const auto& [a, b] : wires)
    wired.join(a, b);
  // Whatever conducts between groups, the port terminations included, decides which groups
  // reach the common line; each one that does not is held at 0 V by its lowest node.
  NodeGroups reach(nodes);
  for (const auto& joined : {wires, branches})
    for (const auto& [a, b] : joined)
      reach.join(a, b);
  for (const NodalPort& port : ports)
    reach.join(port.plus, port.minus);
  std::array<bool, kMostNodes> grounded{}, at_port{};
  for (int n = 0; n < nodes; ++n)
    grounded[wired.find(n)] = grounded[wired.find(n)] || reach.find(n) == n;
  for (const NodalPort& port : ports)
    at_port[wired.find(port.plus)] = at_port[wired.find(port.minus)] = true;

  // In node order; or inner groups first, port groups last.
  if (order == NodalOrder::kNodes)
    at_port.fill(false);
  NodalLayout layout;
  std::array<int, kMostNodes> group_row{};
  group_row.fill(-1);
  for (const bool ports_now : {false, true}) {
    if (ports_now)
      layout.first_port_row = layout.count;
    for (int n = 0; n < nodes; ++n) {
      const int g = wired.find(n);
      if (g == n && !grounded[g] && at_port[g] == ports_now)
        group_row[g] = layout.count++;
    }
  }
  for (int n = 0; n < nodes; ++n)
    layout.row[n] = group_row[wired.find(n)];
  return layout;
}

}  // namespace padtool

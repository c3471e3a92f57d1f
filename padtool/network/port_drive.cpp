/*
 * Solves one port drive. Each part and the termination of each undriven port becomes a branch, or
 * a wire at zero ohms, and the layout keeps node order. The admittances are stamped and the matrix
 * is factored, and then 1 A goes into the driven port's plus node and out of its minus node.
 */
#include "padtool/network/port_drive.hpp"

#include <array>

#include "padtool/network/nodal_solver.hpp"

namespace padtool {

std::vector<Extended> drive_port(const Topology& topology, std::span<const Extended> parts,
                                 std::span<const Extended> terminations, std::size_t driven) {
  // Every part and every other port's termination is a branch, or a wire at zero resistance.
  struct Branch {
    int from, to;
    Extended ohms;
  };
  std::array<Branch, 2 * kMostNodes> all{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < topology.parts.size(); ++i)
    all[count++] = {static_cast<int>(topology.parts[i].from),
                    static_cast<int>(topology.parts[i].to), parts[i]};
  std::array<NodalPort, kMostPorts> ports{};
  for (std::size_t p = 0; p < topology.ports.size(); ++p) {
    ports[p] = {static_cast<int>(topology.ports[p].plus), static_cast<int>(topology.ports[p].minus),
                terminations[p]};
    // The driven port gets no termination, yet it stays in `ports` so that the source driving it
    // counts as conducting in the floating-node test.
    if (p != driven)
      all[count++] = {ports[p].plus, ports[p].minus, terminations[p]};
  }
  std::array<std::array<int, 2>, 2 * kMostNodes> wires{}, branches{};
  std::size_t wire_count = 0, branch_count = 0;
  for (std::size_t b = 0; b < count; ++b)
    (all[b].ohms == 0.0_ext ? wires[wire_count++] : branches[branch_count++]) = {all[b].from,
                                                                                 all[b].to};
  const auto nodes = static_cast<int>(topology.nodes.size());
  NodalSolver<Extended> solver(nodal_layout(
      nodes, std::span(wires.data(), wire_count), std::span(branches.data(), branch_count),
      std::span(ports.data(), topology.ports.size()), NodalOrder::kNodes));
  solver.begin();
  // The layout has already joined the nodes of each wire, and stamping a wire would divide by
  // zero.
  for (std::size_t b = 0; b < count; ++b)
    if (all[b].ohms != 0.0_ext)
      solver.add_branch(all[b].from, all[b].to, 1.0_ext / all[b].ohms);
  solver.factor();
  solver.clear_currents();
  solver.inject(ports[driven].plus, 1.0_ext);
  // A minus node on the common line has no row, so inject() drops this current there.
  solver.inject(ports[driven].minus, -1.0_ext);
  solver.solve();
  std::vector<Extended> voltages(topology.nodes.size());
  // Nodes joined by wires read their group's voltage, and the common line and held nodes read 0 V.
  for (int n = 0; n < nodes; ++n)
    voltages[static_cast<std::size_t>(n)] = solver.voltage(n);
  return voltages;
}

}  // namespace padtool

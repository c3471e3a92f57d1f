/*
 * Builds one section's circuit in one switch position and solves it in one of two ways. At a
 * frequency it is solved between two ports of the line's resistance, giving its chain matrix. At
 * DC it is driven by currents at its ports, giving the power in each resistor. The anonymous
 * circuit() lays the switch contacts and the pad's parts out over the fixed node numbers as wires
 * (zero-ohm links) and admittance branches, and both public functions feed those branches to a
 * solver over the layout that circuit builds.
 */
#include "padtool/steps/step_section.hpp"

#include <array>
#include <cstddef>
#include <numbers>
#include <span>

#include "padtool/network/nodal_solver.hpp"
#include "padtool/rf/nodal_scattering.hpp"
#include "padtool/rf/part_model.hpp"

namespace padtool {

namespace {

// The pad's own nodes are numbered from kFirstPadNode on, and its node 0 maps onto kCommon.
enum : int { kCommon, kInput, kOutput, kThroughLine, kFirstPadNode };

constexpr std::size_t kMostBranches = kMostNodes * 2;

// A branch of the section: a resistor (ohms, with the parasitics at a frequency), or the
// switch's capacitance (farad).
struct Branch {
  int from, to;
  Complex admittance;
};

// The section's circuit in one position at one frequency: its wires and its branches.
struct SectionCircuit {
  int nodes = kFirstPadNode;
  std::array<std::array<int, 2>, kMostBranches> wires{};
  std::size_t wire_count = 0;
  // pairs repeats each branch's two nodes without its admittance, because nodal_layout takes the
  // branches as a span of node pairs.
  std::array<std::array<int, 2>, kMostBranches> pairs{};
  std::array<Branch, kMostBranches> branches{};
  std::size_t branch_count = 0;
  std::array<int, kMostNodes> part_from{}, part_to{};  // each resistor's nodes

  void wire(int a, int b) { wires[wire_count++] = {a, b}; }
  void branch(int a, int b, Complex y) {
    pairs[branch_count] = {a, b};
    branches[branch_count++] = {a, b, y};
  }
  NodalLayout layout(std::span<const NodalPort> ports) const {
    return nodal_layout(nodes, std::span(wires.data(), wire_count),
                        std::span(pairs.data(), branch_count), ports, NodalOrder::kPortsLast);
  }
};

// The section node of the pad's node `n`.
int pad_node(NodeIndex n) {
  // Example: pad node 0 gives 0 (the common line), pad node 1 gives 4, and pad node 2 gives 5.
  return n == 0 ? kCommon : kFirstPadNode - 1 + static_cast<int>(n);
}

SectionCircuit circuit(const StepSection& section, const StepPlan& plan, SwitchPosition position,
                       double hz) {
  const Topology& pad = *section.topology;
  SectionCircuit c;
  // The pad's node 0 merges into kCommon, so a pad of 3 nodes gives 4 + 3 - 1 = 6 nodes.
  c.nodes = kFirstPadNode + static_cast<int>(pad.nodes.size()) - 1;
  const double omega = 2.0 * std::numbers::pi * hz;
  // Only the plus terminals of the pad's two ports are joined to the switches. The pad's own
  // common is the section's common line.
  const int pad_in = pad_node(pad.ports[0].plus), pad_out = pad_node(pad.ports[1].plus);
  // The closed contacts, then the open ones.
  const bool in = position == SwitchPosition::kIn;
  // Switched in, A closes onto the pad's input and B onto its output. Switched through, both close
  // onto the through line. open holds the other two contacts of the same changeover switches.
  const std::array<std::array<int, 2>, 2> closed{
      {{kInput, in ? pad_in : kThroughLine}, {in ? pad_out : kThroughLine, kOutput}}};
  const std::array<std::array<int, 2>, 2> open{
      {{kInput, in ? kThroughLine : pad_in}, {in ? kThroughLine : pad_out, kOutput}}};
  for (const auto& [a, b] : closed) {
    // A zero on-resistance would be an infinite admittance, so the contact becomes a wire that
    // merges its two nodes.
    if (plan.switches.on_ohms == 0.0)
      c.wire(a, b);
    else
      c.branch(a, b, Complex(1.0 / plan.switches.on_ohms, 0.0));
  }
  // At DC the off-capacitance passes nothing, so the open contacts add no branch at all.
  if (plan.switches.off_farad > 0.0 && hz > 0.0)
    for (const auto& [a, b] : open)
      c.branch(a, b, Complex(0.0, omega * plan.switches.off_farad));
  for (std::size_t i = 0; i < pad.parts.size(); ++i) {
    const int a = pad_node(pad.parts[i].from), b = pad_node(pad.parts[i].to);
    // Each part's nodes are kept even when it becomes a wire, so section_part_watts can read them
    // by part order.
    c.part_from[i] = a;
    c.part_to[i] = b;
    const double ohms = static_cast<double>(section.resistors[i]);
    // A zero-ohm resistor is a wire, as the contact is above. At DC the parasitics drop out and
    // the resistor is a plain conductance.
    if (ohms == 0.0)
      c.wire(a, b);
    else if (hz > 0.0)
      c.branch(a, b,
               part_admittance(ohms, static_cast<double>(plan.parasitics.series_henry),
                               static_cast<double>(plan.parasitics.parallel_farad), omega));
    else
      c.branch(a, b, Complex(1.0 / ohms, 0.0));
  }
  return c;
}

}  // namespace

ChainMatrix section_chain(const StepSection& section, const StepPlan& plan, SwitchPosition position,
                          double hz) {
  const SectionCircuit c = circuit(section, plan, position, hz);
  const std::array<NodalPort, 2> ports{
      {{.plus = kInput, .minus = kCommon, .reference_ohms = plan.ohms},
       {.plus = kOutput, .minus = kCommon, .reference_ohms = plan.ohms}}};
  // Both ports are referred to the plan's line resistance, so the S-parameters convert to a chain
  // matrix in that same resistance.
  ScatteringSolver<Complex> solver(c.layout(ports), ports);
  solver.begin();
  for (std::size_t b = 0; b < c.branch_count; ++b)
    solver.add_branch(c.branches[b].from, c.branches[b].to, c.branches[b].admittance);
  std::array<Complex, 4> s{};
  solver.scattering(s);
  // s is read in the order S11, S12, S21, S22.
  return chain_matrix({.s11 = s[0], .s12 = s[1], .s21 = s[2], .s22 = s[3]}, plan.ohms);
}

std::vector<double> section_part_watts(const StepSection& section, const StepPlan& plan,
                                       SwitchPosition position, double i_in, double i_out) {
  // The currents at the section's two ports fix every voltage difference inside it; where the
  // section has no path to the common line (the through line), the solve holds a node at 0 V,
  // which moves no difference.
  const SectionCircuit c = circuit(section, plan, position, 0.0);
  // The layout has no ports: the section is driven only by the currents injected below.
  NodalSolver<Complex> solver(c.layout({}));
  solver.begin();
  for (std::size_t b = 0; b < c.branch_count; ++b)
    solver.add_branch(c.branches[b].from, c.branches[b].to, c.branches[b].admittance);
  solver.factor();
  solver.clear_currents();
  // i_in enters at A and i_out leaves at B. Any difference between them flows through the section
  // to the common line.
  solver.inject(kInput, Complex(i_in, 0.0));
  solver.inject(kOutput, Complex(-i_out, 0.0));
  solver.solve();
  std::vector<double> watts(section.topology->parts.size(), 0.0);
  for (std::size_t i = 0; i < watts.size(); ++i) {
    const double ohms = static_cast<double>(section.resistors[i]);
    // A zero-ohm part was merged as a wire, so it has no voltage across it and keeps 0 W.
    if (ohms == 0.0)
      continue;
    // At DC every admittance is real, so only the real part of the voltage counts. For example, 1
    // V across 50 ohms gives 0.02 W.
    const double volts = (solver.voltage(c.part_from[i]) - solver.voltage(c.part_to[i])).real();
    watts[i] = volts * volts / ohms;
  }
  return watts;
}

}  // namespace padtool

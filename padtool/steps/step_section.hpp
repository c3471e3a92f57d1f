#pragma once
// One section of a step attenuator with its two changeover switches (step_plan.hpp), as the
// nodal solve sees it:
//
//   node 0  the common line          node 1  A, the section's input (the switch's common)
//   node 2  B, the section's output   node 3  the through line
//   node 4 on: the pad's own nodes (its input, its output, its inner nodes), its common the line
//
// Switched out, A and B close onto the through line through the on-resistance, and the pad
// hangs from them by the off-capacitance; switched in, the other way about. An on-resistance of
// zero is a wire; an off-capacitance of zero, or any at DC, is an open. At a frequency each
// built resistor has the parasitics of the request.

#include <vector>

#include "padtool/network/complex_scalar.hpp"
#include "padtool/network/topology.hpp"
#include "padtool/steps/step_plan.hpp"
#include "padtool/steps/step_two_port.hpp"

namespace padtool {

/// A section as designed: its pad and the figures it was designed for.
struct StepSection {
  const Topology* topology = nullptr;  // the entry whose layout the values are for
  std::vector<Real> resistors;         // in the topology's part order
  double nominal_db = 0.0;             // the step asked for
  double design_db = 0.0;              // the attenuation the pad was designed for
  double design_ohms = 0.0;            // the resistance the pad was designed for
};

/// Where a section's switches are.
enum class SwitchPosition { kThrough, kIn };

/// The section's chain matrix at `hz` (0: DC) in a line of `ohms`.
ChainMatrix section_chain(const StepSection& section, const StepPlan& plan, SwitchPosition position,
                          double hz);

/// Each of the section's resistors' power (watts, part order) at DC, for the current into its
/// input (i_in) and out of its output (i_out).
std::vector<double> section_part_watts(const StepSection& section, const StepPlan& plan,
                                       SwitchPosition position, double i_in, double i_out);

}  // namespace padtool

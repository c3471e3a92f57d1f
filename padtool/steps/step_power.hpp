#pragma once
// The hottest resistor of a step attenuator: each state's currents at DC, for `input_watts`
// entering the attenuator, walked back from the load through the sections' chain matrices, and
// each resistor's power from its section's own solve. The hottest over every state is the one
// to rate.

#include <span>
#include <string_view>

#include "padtool/steps/step_section.hpp"

namespace padtool {

struct HottestResistor {
  std::size_t section = 0;  // from 0
  std::string_view part;    // "R1"
  unsigned code = 0;        // the state it is hottest in
  double watts = 0.0;
};

/// The hottest resistor over all states of `sections`, for `input_watts` into the input.
HottestResistor hottest_resistor(std::span<const StepSection> sections, const StepPlan& plan,
                                 double input_watts);

}  // namespace padtool

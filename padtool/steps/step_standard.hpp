#pragma once
// Standard values for a step attenuator's sections, chosen for the attenuator as a whole: the
// worst state's error at DC, the switches included, is what counts, not each section alone.
//
// Each resistor may take the standard value just below or just above its exact one, so a T or
// Pi section has eight builds and a bridged-T sixteen. Each section starts at the build whose
// own step comes nearest its nominal; then, a section at a time and twice over, each section
// takes the build that gives the smallest worst-state error with the others as they stand.

#include <string>
#include <vector>

#include "padtool/parts/e_series.hpp"
#include "padtool/steps/step_section.hpp"

namespace padtool {

/// A section built of standard values, and how a parts list names each of them.
struct StandardSection {
  StepSection section;
  std::vector<std::string> labels;  // part order
};

/// The sections of `exact` built of standard values from `series`.
std::vector<StandardSection> standard_sections(const std::vector<StepSection>& exact,
                                               const StepPlan& plan, ESeries series);

}  // namespace padtool

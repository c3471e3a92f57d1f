#pragma once
// The sections of a step attenuator, designed around their switches.
//
// With ideal switches each section is the pad of its step between the line's resistance on
// both sides, and every state is exactly the sum of its sections' dB.
//
// A switch's on-resistance lies in series with every path, the through line as well as the
// pad, and the series resistances of the sections switched out add up along the line. So a
// pad designed for its nominal step and the line alone comes out short or long by a part of a
// decibel, and by how much depends on which other sections are through. The design therefore
// takes each section's pad for an attenuation a' and a resistance z' of its own, and chooses
// all 2n of them together, by a least-squares fit (Levenberg-Marquardt, Eigen's), so that every
// state's attenuation relative to the reference state, the switches included, comes out at its
// nominal dB. The fit starts from the nominal design (a' the step, z' the line), and a faint
// pull keeps each z' near the line where the states do not decide it.

#include <vector>

#include "padtool/steps/step_section.hpp"
#include "padtool/text/checked.hpp"

namespace padtool {

/// The sections of `plan` (its bits and switches checked): designed around the switches when
/// `plan.compensate` and the switches have an on-resistance, else each for its nominal step and
/// the line. The reason when a section cannot be built (a step too small for the switches).
Checked<std::vector<StepSection>> design_steps(const StepPlan& plan);

/// Section `i` of `plan` designed for attenuation `db` and resistance `ohms`.
StepSection designed_section(const StepPlan& plan, std::size_t i, double db, double ohms);

}  // namespace padtool

#pragma once
// The files of a step attenuator:
//
// Touchstone (--touchstone DIR/): one two-port file per state over the band, named by its code
// and its nominal step ("DIR/state-05-2.5dB.s2p"), every port referred to the line.
//
// SPICE (--spice FILE): one deck for ngspice that holds every state at once. Each section is
// two subcircuits, switched in ("sec1_in") and switched out ("sec1_thru"): the closed contacts
// an on-resistance (or a 0 V source, a wire, for an ideal switch), the open ones the
// off-capacitance (none for an ideal switch), the pad's resistors as built. Each state is a
// chain of its own, "s<code>_0" to "s<code>_<n>", driven by 1 V AC behind the line's resistance
// and loaded by it. After the netlist's operating point (.op), the .control block runs an AC
// analysis at 1 Hz, where the switches' capacitances are open and the figures are those at DC, and
// at the band's worst frequency when there is one, and prints for every state
//   dc_a<code>, dc_p<code>      attenuation (dB) and phase (degrees) relative to state 0
//   hf_a<code>, hf_p<code>      the same at the worst frequency
// The through line of a section switched in hangs from its switches' capacitances alone: a
// 1 Tohm leak to the common line gives it the operating point SPICE needs first.

#include <span>
#include <string>
#include <vector>

#include "padtool/files/rf_files.hpp"
#include "padtool/model/touchstone_choice.hpp"
#include "padtool/steps/step_report.hpp"
#include "padtool/text/checked.hpp"

namespace padtool {

/// What a step attenuator's files are made of.
struct StepFileInput {
  const StepReport& report;
  const StepPlan& plan;
  std::span<const double> band_hz;  // rising; empty: no band
  TouchstoneVersion touchstone_version = TouchstoneVersion::kPlainest;
};

/// One Touchstone file per state into the folder `path` (ending in "/").
Checked<std::vector<PadFile>> step_touchstone_files(const StepFileInput& in,
                                                    const std::string& path);

/// The deck of every state, to `path`.
Checked<std::vector<PadFile>> step_spice_files(const StepFileInput& in, const std::string& path);

}  // namespace padtool

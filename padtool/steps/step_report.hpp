#pragma once
// A step attenuator's figures: its sections, every state at DC and, over a band, at the
// frequency where the worst state is worst; the worst state, the RMS error and phase over all
// states, whether every step goes the right way, the reference state's own loss, the hottest
// resistor and the sections that leak.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "padtool/steps/step_leakage.hpp"
#include "padtool/steps/step_power.hpp"
#include "padtool/steps/step_states.hpp"

namespace padtool {

/// The summary of the states at one frequency.
struct StatesSummary {
  unsigned worst_code = 0;      // the state of the largest |error|
  double worst_error_db = 0.0;  // its error
  double rms_error_db = 0.0;    // over all 2^n states
  double rms_phase_deg = 0.0;
  bool monotonic = true;  // no state, in order of its nominal step, below the one before
  std::optional<unsigned> backwards_code;  // the first that is
};
StatesSummary summarize(const StatesAt& at);

struct StepReport {
  std::vector<StepSection> sections;             // as built: of standard values when chosen
  std::vector<StepSection> exact;                // as designed
  std::vector<std::vector<std::string>> labels;  // with standard values: each part's, per section
  StatesAt dc;
  StatesSummary dc_summary;
  std::optional<StatesAt> worst;  // over a band: at the frequency of the worst state
  std::optional<StatesSummary> worst_summary;
  HottestResistor hottest;
  double input_watts = 0.0;
  std::vector<LeakageWarning> leakage;
};

/// The report of `sections` of `plan` at DC and over `band_hz` (rising; none: DC alone), for
/// `input_watts` into the input.
StepReport step_report(std::vector<StepSection> sections, const StepPlan& plan,
                       std::span<const double> band_hz, double input_watts);

}  // namespace padtool

/*
 * Turns a plan into its report. The bit steps and the switches are checked first, and then the
 * exact sections are designed. When a series is given, each exact section is replaced by its
 * chosen standard-value build before the report is made.
 */
#include "padtool/steps/step_run.hpp"

#include "padtool/steps/step_design.hpp"
#include "padtool/steps/step_standard.hpp"

namespace padtool {

Checked<StepReport> run_steps(const StepPlan& plan, std::span<const double> band_hz,
                              std::optional<double> input_watts, std::optional<ESeries> series) {
  if (const Checked<void> fine = check_bits(plan.bits_db); !fine)
    return Reason{fine.reason()};
  if (const Checked<void> fine = check_switch(plan.switches); !fine)
    return Reason{fine.reason()};
  Checked<std::vector<StepSection>> exact = design_steps(plan);
  if (!exact)
    return Reason{exact.reason()};
  std::vector<StepSection> built = *exact;
  std::vector<std::vector<std::string>> labels;
  // Without a series the report is built of the exact sections themselves, and labels stays empty.
  if (series) {
    built.clear();
    for (StandardSection& s : standard_sections(*exact, plan, *series)) {
      built.push_back(std::move(s.section));
      labels.push_back(std::move(s.labels));
    }
  }
  StepReport report =
      step_report(std::move(built), plan, band_hz, input_watts.value_or(kStepDefaultWatts));
  report.exact = std::move(*exact);
  report.labels = std::move(labels);
  return report;
}

}  // namespace padtool

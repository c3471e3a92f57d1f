#pragma once
// A step attenuator's request read into its job: the sections' steps and pads, the line, the
// switches, the parts' parasitics and the band, the input power and the series of standard
// values; each checked here, refused in one line as every other request is.
//
//   --bits 0.5,1,2,4,8,16    the sections in dB, in the order they are cascaded
//   --pad pi  or  --pad t,t,pi,pi,pi,pi    one pad for every section, or one each; without
//                            --pad every section is a T
//   --source, --load         the line: a step attenuator sits in one, so both must be equal
//   --switch-ron, --switch-coff             the switches (none: ideal)

#include <optional>
#include <vector>

#include "padtool/model/touchstone_choice.hpp"
#include "padtool/parts/e_series.hpp"
#include "padtool/request/request.hpp"
#include "padtool/rf/rf_options.hpp"
#include "padtool/steps/step_plan.hpp"
#include "padtool/text/checked.hpp"

namespace padtool {

struct StepJob {
  StepPlan plan;
  std::optional<RfOptions> rf;        // with --freq: the band
  std::optional<double> input_watts;  // --power
  std::optional<ESeries> series;      // --series: the parts from it
  TouchstoneVersion touchstone_version = TouchstoneVersion::kPlainest;
};

/// The job of a step request (Command::kStep), or the one-line reason it is refused.
Checked<StepJob> step_job(const Request& request);

}  // namespace padtool

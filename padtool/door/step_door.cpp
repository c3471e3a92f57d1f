#include "padtool/door/step_door.hpp"

#include <sstream>
#include <vector>

#include "padtool/figures/step_figures.hpp"
#include "padtool/request/step_job.hpp"
#include "padtool/steps/step_run.hpp"

namespace padtool {

Answer answer_step(const Request& request, const Output& format, bool json_on_one_line) {
  const auto refused = [](const std::string& reason) {
    return Answer{.status = AnswerStatus::kRefused, .refusal = refusal_of(reason)};
  };
  const Checked<StepJob> job = step_job(request);
  if (!job)
    return refused(job.reason());
  for (const auto& [name, path] : request.files)
    if (!path.empty())
      return refused("--" + name + ": a step attenuator writes no " + name + " file");
  std::vector<double> band;
  if (job->rf)
    for (const Extended hz : job->rf->frequencies())
      band.push_back(static_cast<double>(hz));
  const Checked<StepReport> report = run_steps(job->spec, band, job->input_watts, job->series);
  if (!report)
    return refused(report.reason());
  const Figure tree = step_report_figures(
      *report, job->spec, job->series ? e_series_name(*job->series) : std::string_view());
  std::ostringstream out;
  format.tree(tree, out, json_on_one_line);
  return {.output = std::move(out).str()};
}

}  // namespace padtool

/*
 * Answers a step attenuator request. The job is read first, then every file the request asks for
 * is checked against the output table before anything is computed. The steps are run over the
 * sweep's frequencies, the figures are built, the asked files are made, and the figure tree is
 * written in the request's format as the answer's output.
 */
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
  // Every asked file is vetted here, before the run, so a bad name or a missing sweep refuses the
  // request without computing anything; an empty path means the file is not asked for.
  for (const auto& [name, path] : request.files) {
    const Output* output = find_output(name);
    if (path.empty())
      continue;
    if (!output || !output->step_files)
      return refused("--" + name + ": a step attenuator writes no " + name + " file");
    if (output->frequency_grid && !job->rf)
      return refused("--" + name + " needs a sweep: --freq START:STOP");
  }
  // With no sweep the band stays empty and the steps are run with no frequencies.
  std::vector<double> band;
  if (job->rf)
    for (const Extended hz : job->rf->frequencies())
      band.push_back(static_cast<double>(hz));
  const Checked<StepReport> report = run_steps(job->plan, band, job->input_watts, job->series);
  if (!report)
    return refused(report.reason());
  const Figure tree = step_report_figures(
      *report, job->plan, job->series ? e_series_name(*job->series) : std::string_view());
  Answer answer;
  const StepFileInput input{.report = *report,
                            .plan = job->plan,
                            .band_hz = band,
                            .touchstone_version = job->touchstone_version};
  // `find_output(name)` cannot be null here: the first loop skips the same empty paths and refuses
  // any name it does not find.
  for (const auto& [name, path] : request.files) {
    if (path.empty())
      continue;
    Checked<std::vector<PadFile>> made = find_output(name)->step_files(input, path);
    // A file that cannot be made drops the files already made and the report, leaving only the
    // refusal.
    if (!made)
      return {.status = AnswerStatus::kFilesRefused, .refusal = refusal_of(made.reason())};
    for (PadFile& file : *made)
      answer.files.push_back(std::move(file));
  }
  std::ostringstream out;
  format.tree(tree, out, json_on_one_line);
  answer.output = std::move(out).str();
  return answer;
}

}  // namespace padtool

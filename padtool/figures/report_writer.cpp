/*
 * Drives one ReportWriter through a whole report: the run's figures once, then for each step its
 * figures followed by each pad's figures, then the end calls.
 */
#include "padtool/figures/report_writer.hpp"

#include "padtool/figures/pad_figures.hpp"

namespace padtool {

void walk_report(const Report& report, ReportWriter& writer) {
  const Figure run = run_figures(report);
  writer.begin_report(run, report);
  for (const DesignStep& step : report.steps) {
    const Figure figures = step_figures(report, step);
    writer.begin_step(figures, step);
    // One context serves every pad of the step, carrying the step's loss for the standard group's
    // error.
    const FigureContext context{report.series, &report.options, step.loss_db};
    for (const PadReport& pad : step.pads)
      writer.pad(pad_figures(pad, context), pad);
    writer.end_step();
  }
  writer.end_report();
}

}  // namespace padtool

#include "padtool/figures/report_writer.hpp"

#include "padtool/figures/pad_figures.hpp"

namespace padtool {

void walk_report(const Report& report, ReportWriter& writer) {
  writer.begin_report(report);
  for (const DesignStep& step : report.steps) {
    writer.begin_step(step);
    const FigureContext context{report.series, &report.options, step.loss_db};
    for (const PadReport& pad : step.pads)
      writer.pad(pad_figures(pad, context), pad);
    writer.end_step();
  }
  writer.end_report();
}

}  // namespace padtool

#pragma once
// The one interface every output format implements, and the one walk that drives it.
//
// walk_report calls, in this order:
//   begin_report(run, report)              the run's own figures (run_figures.hpp: command,
//                                          terminations, losses, series...) and the report
//                                          (its options)
//   for each step (each attenuation of a sweep, else the one):
//     begin_step(figures, step)            the step's own figures: its attenuation
//     pad(figures, pad) for each pad       its named figures (pad_figures.hpp), and the pad
//                                          they come from (for the netlist, which draws it)
//     end_step()
//   end_report()                           whatever the format writes last
// The run's figures live until end_report, a step's until its end_step.
//
// Adding a format: implement ReportWriter in a file of its own and add a row to the table in
// output_formats.cpp; --format then offers it.

#include "padtool/figures/figure.hpp"
#include "padtool/figures/run_figures.hpp"
#include "padtool/model/report.hpp"

namespace padtool {

class ReportWriter {
 public:
  virtual ~ReportWriter() = default;
  virtual void begin_report(const Figure& run, const Report& report) = 0;
  virtual void begin_step(const Figure& figures, const DesignStep& step) = 0;
  virtual void pad(const Figure& figures, const PadReport& pad) = 0;
  virtual void end_step() = 0;
  virtual void end_report() = 0;
};

void walk_report(const Report& report, ReportWriter& writer);

}  // namespace padtool

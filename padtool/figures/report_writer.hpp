#pragma once
// The one interface every output format implements, and the one walk that drives it.
//
// walk_report calls, in this order:
//   begin_report(report)                   the run: command, source, load, series, options
//   for each step (each attenuation of a sweep, else the one):
//     begin_step(step)                     the attenuation and the losses of source and load
//     pad(figures, pad) for each pad       its named figures (pad_figures.hpp), and the pad
//                                          they come from (for the netlist, which draws it)
//     end_step()
//   end_report()                           whatever the format writes last
//
// Adding a format: implement ReportWriter in a file of its own and add a row to the table in
// output_formats.cpp; --format then offers it.

#include "padtool/engine/report.hpp"
#include "padtool/figures/figure.hpp"

namespace padtool {

class ReportWriter {
 public:
  virtual ~ReportWriter() = default;
  virtual void begin_report(const Report& report) = 0;
  virtual void begin_step(const DesignStep& step) = 0;
  virtual void pad(const Figure& figures, const PadReport& pad) = 0;
  virtual void end_step() = 0;
  virtual void end_report() = 0;
};

void walk_report(const Report& report, ReportWriter& writer);

}  // namespace padtool

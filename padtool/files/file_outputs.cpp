/*
 * Turns a report into the texts of each file output. The netlist comes from walking the report
 * with a SPICE writer into one string, Touchstone work is passed to touchstone_files, and plots
 * come from rendering each gnuplot script in the format its path names.
 */
#include "padtool/files/file_outputs.hpp"

#include <sstream>

#include "padtool/files/spice_writer.hpp"
#include "padtool/files/svg_plot.hpp"

namespace padtool {

Checked<std::vector<PadFile>> netlist_files(const Report& report, const std::string& path) {
  std::ostringstream netlist;
  walk_report(report, *spice_writer(netlist));
  return std::vector<PadFile>{{path, netlist.str()}};
}

Checked<std::vector<PadFile>> touchstone_outputs(const Report& report, const std::string& path) {
  return touchstone_files(report, path);
}

Checked<std::vector<PadFile>> plot_files(const Report& report, const std::string& path) {
  std::vector<PadFile> pictures;
  for (const PadFile& script : plot_scripts(report, path)) {
    Checked<std::string> picture =
        render_plot(script.text, plot_format(script.path).value_or(PlotFormat::kSvg));
    if (!picture)
      return Reason{picture.reason()};
    pictures.push_back({script.path, std::move(*picture)});
  }
  return pictures;
}

}  // namespace padtool

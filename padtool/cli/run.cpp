#include "padtool/cli/run.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "padtool/cli/command_line.hpp"
#include "padtool/cli/exit_status.hpp"
#include "padtool/engine/build_report.hpp"
#include "padtool/files/rf_files.hpp"
#include "padtool/files/spice_writer.hpp"
#include "padtool/files/svg_plot.hpp"
#include "padtool/formats/output_formats.hpp"

namespace padtool {

namespace {

// Why the last write failed, when the system said.
std::string reason() {
  return errno ? std::string(": ") + std::strerror(errno) : std::string();
}

bool write_file(const std::string& path, const std::string& text, std::ostream& err) {
  errno = 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file)
    file << text;
  if (file)
    file.close();
  if (!file) {
    err << "padtool: cannot write " << path << reason() << "\n";
    return false;
  }
  return true;
}

bool write_netlist(const Report& report, const std::string& path, std::ostream& err) {
  std::ostringstream netlist;
  walk_report(report, *spice_writer(netlist));
  return write_file(path, netlist.str(), err);
}

bool write_touchstone(const Report& report, const std::string& path, std::ostream& err) {
  for (const PadFile& file : touchstone_files(report, path))
    if (!write_file(file.path, file.text, err))
      return false;
  return true;
}

// gnuplot draws each pad's picture; padtool writes it where the user asked.
bool write_plots(const Report& report, const std::string& path, std::ostream& err) {
  for (const PadFile& script : plot_scripts(report, path)) {
    const SvgOutcome svg = render_svg(script.text);
    if (!svg.svg) {
      err << "padtool: " << svg.error << "\n";
      return false;
    }
    if (!write_file(script.path, *svg.svg, err))
      return false;
  }
  return true;
}

// With --check, whether any pad failed it.
bool check_failed(const Report& report) {
  for (const DesignStep& step : report.steps)
    for (const PadReport& pad : step.pads)
      if (pad.check && !pad.check->empty())
        return true;
  return false;
}

// Everything written to standard output must have reached it (a full disk, a closed pipe).
int finish(int status, std::ostream& out, std::ostream& err) {
  out.flush();
  if (out)
    return status;
  err << "padtool: cannot write standard output" << reason() << "\n";
  return kExitCannotWrite;
}

}  // namespace

int run_padtool(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  errno = 0;
  const CommandLine command = read_command_line(args, out, err);
  if (!command.request)
    return command.exit_status == kExitSuccess ? finish(kExitSuccess, out, err)
                                               : command.exit_status;
  const Request& request = *command.request;
  const Report report = build_report(request.job);
  if (request.spice_path && !write_netlist(report, *request.spice_path, err))
    return kExitCannotWrite;
  if (request.touchstone_path && !write_touchstone(report, *request.touchstone_path, err))
    return kExitCannotWrite;
  if (request.plot_path && !write_plots(report, *request.plot_path, err))
    return kExitCannotWrite;
  errno = 0;
  walk_report(report, *request.format->writer(out));
  return finish(check_failed(report) ? kExitCheckFailed : kExitSuccess, out, err);
}

}  // namespace padtool

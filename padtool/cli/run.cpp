#include "padtool/cli/run.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "padtool/build/build_report.hpp"
#include "padtool/cli/command_line.hpp"
#include "padtool/cli/exit_status.hpp"
#include "padtool/output/output_formats.hpp"

namespace padtool {

namespace {

// Why the last write failed, when the system said.
std::string reason() {
  return errno ? std::string(": ") + std::strerror(errno) : std::string();
}

bool write_netlist(const Report& report, const std::string& path, std::ostream& err) {
  std::ostringstream netlist;
  walk_report(report, *spice_writer(netlist));
  errno = 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file)
    file << netlist.str();
  if (file)
    file.close();
  if (!file) {
    err << "padtool: cannot write " << path << reason() << "\n";
    return false;
  }
  return true;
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
  errno = 0;
  walk_report(report, *request.format->writer(out));
  return finish(kExitSuccess, out, err);
}

}  // namespace padtool

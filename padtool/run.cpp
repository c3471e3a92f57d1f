/*
 * Drives one padtool run: it parses the command line, builds the report, writes the SPICE netlist
 * when a path was given, then prints the report in the chosen format. The netlist is written
 * first, so a failed write returns 1 with nothing printed to out.
 */
#include "padtool/run.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "padtool/build_report.hpp"
#include "padtool/command_line.hpp"
#include "padtool/report_output.hpp"
#include "padtool/spice_export.hpp"

namespace padtool {

namespace {

bool write_file(const std::string& path, const std::string& text, std::ostream& err) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // Each step runs only while the stream is still good. The one check after close therefore
  // catches a failure to open, write or flush, and errno supplies the reason that is printed.
  if (file)
    file << text;
  if (file)
    file.close();
  if (!file) {
    err << "padtool: cannot write " << path << ": " << std::strerror(errno) << "\n";
    return false;
  }
  return true;
}

}  // namespace

int run_padtool(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const CommandLine command = read_command_line(args, out, err);
  // With no request, the command line was already answered or refused, and its status is returned
  // unchanged.
  if (!command.request)
    return command.exit_status;
  const Report report = build_report(*command.request);
  if (report.build.spice_path && !write_file(*report.build.spice_path, report_netlist(report), err))
    return 1;
  switch (report.build.format) {
    case OutputFormat::kTable:
      write_table(report, out);
      break;
    case OutputFormat::kJson:
      write_json(report, out);
      break;
    case OutputFormat::kCsv:
      write_csv(report, out);
      break;
  }
  return 0;
}

}  // namespace padtool

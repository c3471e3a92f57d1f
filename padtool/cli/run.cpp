#include "padtool/cli/run.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "padtool/cli/batch.hpp"
#include "padtool/cli/command_line.hpp"
#include "padtool/cli/exit_status.hpp"
#include "padtool/engine/engine.hpp"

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

// Each file output given: its files, made by its row of the output table, written where the
// user asked.
bool write_files(const Report& report, std::span<const FileOutput> files, std::ostream& err) {
  for (const FileOutput& file : files) {
    const Checked<std::vector<PadFile>> texts = file.output->files(report, file.path);
    if (!texts) {
      err << "padtool: " << texts.reason() << "\n";
      return false;
    }
    for (const PadFile& text : *texts)
      if (!write_file(text.path, text.text, err))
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

int run_padtool(std::span<const std::string> args, std::istream& in, std::ostream& out,
                std::ostream& err) {
  errno = 0;
  const CommandLine command = read_command_line(args, out, err);
  if (!command.invocation)
    return command.exit_status == kExitSuccess ? finish(kExitSuccess, out, err)
                                               : command.exit_status;
  const Invocation& invocation = *command.invocation;
  if (invocation.batch)
    return run_batch(in, out, err);
  const Checked<Report> report = run_request(invocation.request);
  if (!report) {
    err << "padtool: " << report.reason() << "\n";
    return kExitBadArguments;
  }
  if (!write_files(*report, invocation.files, err))
    return kExitCannotWrite;
  errno = 0;
  walk_report(*report, *invocation.format->writer(out));
  return finish(check_failed(*report) ? kExitCheckFailed : kExitSuccess, out, err);
}

}  // namespace padtool

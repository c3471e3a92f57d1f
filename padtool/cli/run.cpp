#include "padtool/cli/run.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "padtool/cli/batch.hpp"
#include "padtool/cli/command_line.hpp"
#include "padtool/cli/exit_status.hpp"
#include "padtool/door/door.hpp"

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

bool write_files(const std::vector<PadFile>& files, std::ostream& err) {
  for (const PadFile& file : files)
    if (!write_file(file.path, file.text, err))
      return false;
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
  const Answer answer = answer_request(invocation.request, kCommandLineFace);
  if (answer.refusal) {
    err << "padtool: " << answer.refusal->text << "\n";
    return answer.status == AnswerStatus::kFilesRefused ? kExitCannotWrite : kExitBadArguments;
  }
  if (!write_files(answer.files, err))
    return kExitCannotWrite;
  errno = 0;
  out << answer.output;
  return finish(answer.status == AnswerStatus::kCheckFailed ? kExitCheckFailed : kExitSuccess, out,
                err);
}

}  // namespace padtool

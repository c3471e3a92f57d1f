#include "padtool/cli/run.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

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

// The whole of a file, or none when it cannot be read.
std::optional<std::string> read_file(const std::string& path) {
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad())
    return std::nullopt;
  return std::move(text).str();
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
  Invocation invocation = *command.invocation;
  if (invocation.batch)
    return run_batch(in, out, err);
  if (invocation.request.command == Command::kDiagnose) {
    // The measured file's name in its place in the request, read into it here: the request
    // takes the text, and nothing else is read.
    const std::string path = invocation.request.measurement;
    std::optional<std::string> text = read_file(path);
    if (!text) {
      err << "padtool: cannot read " << path << reason() << "\n";
      return kExitBadArguments;
    }
    invocation.request.measurement = std::move(*text);
  }
  const Answer answer = answer_request(invocation.request, kCommandLineFace);
  if (answer.refusal) {
    err << "padtool: " << answer.refusal->text << "\n";
    return answer.status == AnswerStatus::kFilesRefused ? kExitCannotWrite : kExitBadArguments;
  }
  if (!write_files(answer.files, err))
    return kExitCannotWrite;
  errno = 0;
  out << answer.output;
  const int status = answer.status == AnswerStatus::kCheckFailed  ? kExitCheckFailed
                     : answer.status == AnswerStatus::kPartOff    ? kExitPartOff
                     : answer.status == AnswerStatus::kCannotTell ? kExitCannotTell
                                                                  : kExitSuccess;
  return finish(status, out, err);
}

}  // namespace padtool

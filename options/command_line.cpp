#include "options/command_line.hpp"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "options/usage_text.hpp"
#include "version/version.hpp"

namespace padcalc {

namespace {

enum class Request { kHelp, kVersion, kUnknown };

Request request_of(std::string_view arg) {
  if (arg == "--help" || arg == "-h")
    return Request::kHelp;
  if (arg == "--version")
    return Request::kVersion;
  return Request::kUnknown;
}

// One line that names the argument and points to the help.
int refuse(std::string_view arg, std::FILE* err) {
  const bool looks_like_option = arg.size() > 1 && arg.front() == '-';
  const std::string line = looks_like_option ? "padcalc: unknown option '" + std::string(arg) +
                                                   "' (see padcalc --help)\n"
                                             : "padcalc: unexpected argument '" + std::string(arg) +
                                                   "': padcalc takes none (see padcalc --help)\n";
  std::fputs(line.c_str(), err);
  return kBadArgumentsStatus;
}

// A help or version that did not reach its reader (a full disk, a closed output) is a failure,
// and says so.
int write_answer(std::string_view text, std::FILE* out, std::FILE* err) {
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (written && std::fflush(out) == 0)
    return 0;
  const int error = errno;
  const std::string line =
      std::string("padcalc: cannot write to standard output: ") + std::strerror(error) + "\n";
  std::fputs(line.c_str(), err);
  return kWriteFailedStatus;
}

}  // namespace

// Every argument must be one padcalc knows, so a mistyped one is never passed over; of the known
// ones the first decides.
std::optional<int> answer_command_line(std::span<char* const> args, std::FILE* out,
                                       std::FILE* err) {
  if (args.empty())
    return std::nullopt;
  for (const char* arg : args) {
    if (request_of(arg) == Request::kUnknown)
      return refuse(arg, err);
  }
  if (request_of(args.front()) == Request::kHelp)
    return write_answer(kUsageText, out, err);
  return write_answer("padcalc " + std::string(kVersion) + "\n", out, err);
}

}  // namespace padcalc

#pragma once
// padtool's command line: the two commands, their options, help, and the checks that turn the
// argument texts into a request. Every mistake is reported in one line on the error stream
// and ends the run with exit status 2 (exit_status.hpp).

#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "padtool/cli/request.hpp"

namespace padtool {

struct CommandLine {
  std::optional<Request> request;  // none: stop at once with `exit_status`
  int exit_status = 0;             // 0 after --help, kExitBadArguments after a mistake
};

/// `args` holds the arguments after the program name. Help goes to `out`, errors to `err`.
CommandLine read_command_line(std::span<const std::string> args, std::ostream& out,
                              std::ostream& err);

}  // namespace padtool

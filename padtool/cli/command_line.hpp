#pragma once
// padtool's command line: the commands, their options and help, matched by CLI11 into an
// invocation (the engine checks the request itself). A mistake CLI11 finds is reported in one
// line on the error stream and ends the run with exit status 2 (exit_status.hpp).

#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "padtool/cli/invocation.hpp"

namespace padtool {

struct CommandLine {
  std::optional<Invocation> invocation;  // none: stop at once with `exit_status`
  int exit_status = 0;                   // 0 after --help, kExitBadArguments after a mistake
};

/// `args` holds the arguments after the program name. Help goes to `out`, errors to `err`.
CommandLine read_command_line(std::span<const std::string> args, std::ostream& out,
                              std::ostream& err);

}  // namespace padtool

#pragma once
// One run of padtool: read the command line, compute, write the files and the report; or run a
// batch of requests.

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace padtool {

/// `args` are the arguments after the program name; `in` is standard input (read by `batch`
/// alone), `out` standard output, `err` standard error. Returns the exit status
/// (exit_status.hpp): 0 on success, 2 for bad arguments, 1 when a file or the output cannot be
/// written (then with one line on `err` saying so).
int run_padtool(std::span<const std::string> args, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace padtool

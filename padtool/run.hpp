#pragma once
// One run of padtool: read the command line, compute, write the report and the netlist.

#include <ostream>
#include <span>
#include <string>

namespace padtool {

/// `args` are the arguments after the program name. Returns the exit status: 0 on success,
/// 2 for bad arguments, 1 when the netlist cannot be written.
int run_padtool(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace padtool

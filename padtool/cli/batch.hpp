#pragma once
// `padtool batch`: requests as JSON objects, one a line, from standard input
// (request/request_json.hpp); for each, one line of output as soon as it is done: its report as
// JSON on one line (the very object `--format json` prints for the same command line), or
// {"error": "..."} with the reason the command line would give. A line that is refused does not
// stop the run. A blank line is skipped.

#include <istream>
#include <ostream>

namespace padtool {

/// Runs every request of `in`. Returns the exit status: 0 when every request gave its report,
/// 2 when any was refused, 1 when the output could not be written.
int run_batch(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace padtool

// Where no process can be started (WebAssembly in Node.js or a browser): every start fails with
// ENOSYS, and the caller reports that the program cannot be run.
#include <cerrno>

#include "padtool/files/child_process.hpp"

namespace padtool {

ChildOutcome run_child(std::span<const std::string> /*argv*/, std::string_view /*input*/) {
  ChildOutcome outcome;
  outcome.start_error = ENOSYS;
  return outcome;
}

}  // namespace padtool

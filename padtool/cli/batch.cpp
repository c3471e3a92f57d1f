#include "padtool/cli/batch.hpp"

#include <nlohmann/json.hpp>

#include <string>

#include "padtool/cli/exit_status.hpp"
#include "padtool/door/door.hpp"

namespace padtool {

namespace {

bool blank(const std::string& line) {
  return line.find_first_not_of(" \t\r") == std::string::npos;
}

}  // namespace

int run_batch(std::istream& in, std::ostream& out, std::ostream& err) {
  int status = kExitSuccess;
  std::string line;
  while (std::getline(in, line)) {
    if (blank(line))
      continue;
    // A line's answer: its report (a line of JSON), a query's answer, or why there is none.
    const Answer answer = answer_text(line, kBatchFace);
    if (!answer.refusal) {
      out << answer.output << (answer.query ? "\n" : "");
    } else {
      out << nlohmann::json{{"error", answer.refusal->text}}.dump(
                 -1, ' ', false, nlohmann::json::error_handler_t::replace)
          << "\n";
      status = kExitBadArguments;
    }
    // Each answer reaches the reader as soon as it is done: a long batch streams.
    out.flush();
    if (!out) {
      err << "padtool: cannot write standard output\n";
      return kExitCannotWrite;
    }
  }
  return status;
}

}  // namespace padtool

#include "padtool/cli/batch.hpp"

#include <nlohmann/json.hpp>

#include <string>

#include "padtool/cli/exit_status.hpp"
#include "padtool/engine/engine.hpp"
#include "padtool/engine/request_json.hpp"
#include "padtool/formats/report_json.hpp"

namespace padtool {

namespace {

// One line's answer: its report, or why there is none.
Checked<std::string> answer(const std::string& line) {
  const Checked<Request> request = request_from_json(line);
  if (!request)
    return Reason{request.reason()};
  const Checked<Report> report = run_request(*request);
  if (!report)
    return Reason{report.reason()};
  return report_json(*report, -1);
}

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
    const Checked<std::string> text = answer(line);
    if (text) {
      out << *text;
    } else {
      out << nlohmann::json{{"error", text.reason()}}.dump(-1, ' ', false,
                                                           nlohmann::json::error_handler_t::replace)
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

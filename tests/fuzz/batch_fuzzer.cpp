// padtool batch with any bytes as its standard input. Whatever comes, every line that is not
// blank gets one line of answer, its report or a refusal, each a JSON object, and the run ends
// with status 0 or 2; nothing crashes.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz_check.hpp"
#include "padtool/cli/batch.hpp"

namespace {

using padcalc::fuzzing::require;

// Lines as batch reads them: up to each line feed; blank when only blanks, tabs and returns.
std::size_t requests_in(const std::string& input) {
  std::istringstream lines(input);
  std::size_t requests = 0;
  for (std::string line; std::getline(lines, line);)
    requests += line.find_first_not_of(" \t\r") != std::string::npos;
  return requests;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = padtool::run_batch(in, out, err);
  require(status == 0 || status == 2, "batch ends with status 0 or 2");
  require(err.str().empty(), "batch writes nothing to standard error");
  std::istringstream answers(out.str());
  std::size_t answered = 0;
  for (std::string line; std::getline(answers, line); ++answered)
    require(nlohmann::json::accept(line), "each answer is one line of JSON");
  require(answered == requests_in(input), "every request gets one answer");
  return 0;
}

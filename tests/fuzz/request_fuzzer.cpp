// The engine's door as the web page's engine and the Python module use it: one JSON request (or
// query) read and answered, its report in every format of standard output, and the files of one
// attenuation. Any text is answered with a report or a one-line refusal; nothing crashes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "fuzz_check.hpp"
#include "padtool/door/door.hpp"
#include "padtool/outputs/output_table.hpp"

namespace {

using padcalc::fuzzing::require;

bool one_line(const std::string& reason) {
  return !reason.empty() && reason.find('\n') == std::string::npos;
}

void check(const padtool::Answer& answer) {
  if (answer.refusal) {
    require(one_line(answer.refusal->text), "a request refused has a one-line reason");
    return;
  }
  require(!answer.output.empty(), "an answer that is no refusal has a report");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check(padtool::answer_text(text, padtool::kPageFace));
  padtool::Request request;
  if (padtool::read_request(text, padtool::kPageFace, request))
    return 0;
  // The same request in every format of standard output, and, for one attenuation, with the
  // files that need no program of their own (gnuplot draws the plot).
  for (const padtool::Output& output : padtool::outputs()) {
    if (output.place != padtool::OutputPlace::kStandardOutput)
      continue;
    padtool::Request in_format = request;
    in_format.format = std::string(output.name);
    check(padtool::answer_request(in_format, padtool::kPageFace));
  }
  for (const auto& [name, path] : {std::pair{"spice", "pad.cir"}, {"touchstone", "pad.s2p"}}) {
    padtool::Request with_file = request;
    with_file.outputs.push_back(padtool::needs_of(*padtool::find_output(name), path));
    check(padtool::answer_request(with_file, padtool::kPageFace));
  }
  return 0;
}

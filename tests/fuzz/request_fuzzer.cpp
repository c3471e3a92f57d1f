// The engine's entry for the web page (and each line of padtool batch): one JSON request read
// by request_from_json and run by run_request, and a report written in every format of standard
// output and as the files of one attenuation. Any text is answered with a report or a one-line
// reason; nothing crashes.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "padtool/engine/engine.hpp"
#include "padtool/engine/request_json.hpp"
#include "padtool/figures/report_writer.hpp"
#include "padtool/outputs/output_table.hpp"

namespace {

using padcalc::fuzzing::require;

bool one_line(const std::string& reason) {
  return !reason.empty() && reason.find('\n') == std::string::npos;
}

// The files of a file output that needs no program of its own (gnuplot draws the plot).
void make_files(const padtool::Report& report, std::string_view name, const std::string& path) {
  const padtool::Output* output = padtool::find_output(name);
  require(output != nullptr, "the file output exists");
  const auto files = output->files(report, path);
  require(files || one_line(files.reason()), "a file refused has a one-line reason");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const padtool::Checked<padtool::Request> request = padtool::request_from_json(text);
  if (!request) {
    require(one_line(request.reason()), "a request refused has a one-line reason");
    return 0;
  }
  const padtool::Checked<padtool::Report> report = padtool::run_request(*request);
  if (!report) {
    require(one_line(report.reason()), "a request refused has a one-line reason");
    return 0;
  }
  for (const padtool::Output& output : padtool::outputs()) {
    if (output.place != padtool::OutputPlace::kStandardOutput)
      continue;
    std::ostringstream out;
    padtool::walk_report(*report, *output.writer(out));
  }
  // The files are of one attenuation: a request for a sweep of them refuses them.
  if (report->steps.size() == 1) {
    make_files(*report, "spice", "pad.cir");
    make_files(*report, "touchstone", "pad.s2p");
  }
  return 0;
}

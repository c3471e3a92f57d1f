// padtool's engine for the web page: one request in, as a JSON object whose keys are padtool's
// long options (the very request `padtool batch` reads, engine/request_json.hpp), and what padtool
// prints and writes for it out, as JSON:
//   {"status": 0, "stdout": "...", "files": {"<name>": "<text>", ...}}
//   {"status": 2, "error": "padtool: --source: 'abc' is not a number"}
// Beside the request's own keys, three say what comes out, as on the command line: "format"
// (json or csv, standard output's format), and "spice" and "touchstone" (the names of the files
// made, returned under "files"). The report, the writers and the files are padtool's own, so the
// page shows the same digits and offers the same bytes as the command line; the command line's
// parser and the file system are left out of the module.
#include <sstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "padtool/engine/engine.hpp"
#include "padtool/engine/request_json.hpp"
#include "padtool/figures/report_writer.hpp"
#include "padtool/outputs/output_table.hpp"

namespace {

using nlohmann::json;

json refusal(const std::string& reason) {
  return {{"status", 2}, {"error", "padtool: " + reason}};
}

json run(const std::string& text) {
  json request = json::parse(text);
  if (!request.is_object())
    return refusal("a request is a JSON object");
  // What comes out is taken from the request; the rest is the engine's.
  const padtool::Output* format = padtool::find_format("table");
  if (const auto given = request.find("format"); given != request.end()) {
    format = given->is_string() ? padtool::find_format(given->get<std::string>()) : nullptr;
    if (format == nullptr)
      return refusal("--format: " + given->dump() + " is no format");
    request.erase(given);
  }
  std::vector<std::pair<const padtool::Output*, std::string>> files;
  for (const padtool::Output& output : padtool::outputs()) {
    const auto given = request.find(std::string(output.name));
    if (output.place != padtool::OutputPlace::kFile || given == request.end())
      continue;
    if (!given->is_string() || given->get<std::string>().empty())
      return refusal("--" + std::string(output.name) + ": a file's name is a text");
    files.emplace_back(&output, given->get<std::string>());
    request.erase(given);
  }

  padtool::Checked<padtool::Request> checked = padtool::request_from_json(request.dump());
  if (!checked)
    return refusal(checked.reason());
  padtool::Request engine_request = std::move(*checked);
  for (const auto& [output, path] : files)
    engine_request.outputs.push_back(padtool::needs_of(*output, path));
  const padtool::Checked<padtool::Report> report = padtool::run_request(engine_request);
  if (!report)
    return refusal(report.reason());

  json written = json::object();
  for (const auto& [output, path] : files) {
    const auto made = output->files(*report, path);
    if (!made)
      return refusal(made.reason());
    for (const padtool::PadFile& file : *made)
      written[file.path] = file.text;
  }
  std::ostringstream out;
  padtool::walk_report(*report, *format->writer(out));
  return {{"status", 0}, {"stdout", out.str()}, {"files", std::move(written)}};
}

}  // namespace

// The returned text stays valid until the next call.
extern "C" const char* padtool_run(const char* request) {
  static std::string result;
  try {
    result = run(request).dump();
  } catch (const std::exception& e) {
    result = refusal(e.what()).dump();
  }
  return result.c_str();
}

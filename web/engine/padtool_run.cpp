// padtool's engine for the web page: one request in, as a JSON object whose keys are padtool's
// long options (the very request `padtool batch` reads), through padtool's one door
// (padtool/door/door.hpp), and what padtool prints and writes for it out, as JSON:
//   {"status": 0, "stdout": "...", "files": {"<name>": "<text>", ...}}
//   {"status": 2, "error": "padtool: --source: 'abc' is not a number", "option": "source"}
// "format" (table, json or csv) is standard output's format, and "spice" and "touchstone" name
// the files made, returned under "files". A query ({"query": "options"}) is answered with its
// own object. The report, the writers and the files are padtool's own, so the page shows the
// same digits and offers the same bytes as the command line.
#include <string>

#include <nlohmann/json.hpp>

#include "padtool/door/door.hpp"

namespace {

using nlohmann::json;

json refusal(const padtool::Refusal& refusal) {
  return {{"status", 2}, {"error", "padtool: " + refusal.text}, {"option", refusal.option}};
}

json run(const std::string& text) {
  const padtool::Answer answer = padtool::answer_text(text, padtool::kPageFace);
  if (answer.refusal)
    return refusal(*answer.refusal);
  if (answer.query)
    return json::parse(answer.output);
  json written = json::object();
  for (const padtool::PadFile& file : answer.files)
    written[file.path] = file.text;
  return {{"status", 0}, {"stdout", answer.output}, {"files", std::move(written)}};
}

}  // namespace

// The returned text stays valid until the next call.
extern "C" const char* padtool_run(const char* request) {
  static std::string result;
  try {
    result = run(request).dump();
  } catch (const std::exception& e) {
    result = refusal({"", e.what()}).dump();
  }
  return result.c_str();
}

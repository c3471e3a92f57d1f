// The compiled half of the Python module: padtool's engine behind two functions, and nothing
// computed here. Everything the Python layer asks goes through `_run`, one request in and one
// report out, so this file is the only one that knows how the engine is reached.
//
// A request is a JSON object whose keys are padtool's long option names (a "command" key names
// the command: design, analyse or splitter); a number or a string is the option's value, a
// list its values separated by commas, true a switch. Today the engine is reached through
// padtool's own run of a command line, with the report asked for as JSON (or as the table, for
// a design's repr): the same code and the same digits as the program, and the same one-line
// reason for a request it refuses.
//
// The JSON report names each frequency's figures but not the complex S-parameters a network
// needs; those are in the Touchstone file padtool writes. When a request sweeps frequencies,
// the run writes that file into a folder of its own and the report gains, beside the pad's
// frequency response, "s_parameters": the ports and the real and imaginary parts of S_kj at
// [point][k][j].

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "padtool/cli/exit_status.hpp"
#include "padtool/cli/run.hpp"
#include "padtool/engine/e_series.hpp"
#include "version/version.hpp"

namespace py = pybind11;
using nlohmann::json;

namespace {

constexpr std::string_view kProgramPrefix = "padtool: ";
constexpr const char* kTouchstoneName = "response.snp";

// A value of the request as the command line writes it.
std::string option_text(const json& value) {
  if (value.is_string())
    return value.get<std::string>();
  if (value.is_array()) {
    std::string text;
    for (const json& item : value)
      text += (text.empty() ? "" : ",") + option_text(item);
    return text;
  }
  if (value.is_number_float()) {
    // The shortest text that reads back as the same double, written as Python writes it:
    // plainly from 1e-4 to below 1e16, else with an exponent.
    const double x = value.get<double>();
    const double size = std::abs(x);
    const auto format = size == 0.0 || (size >= 1e-4 && size < 1e16)
                            ? std::chars_format::fixed
                            : std::chars_format::scientific;
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, format).ptr;
    return std::string(buffer, end);
  }
  return value.dump();
}

// The command line of a request: the command, then each option in the request's order.
std::vector<std::string> command_line(const json& request, const std::string& format,
                                      const std::string& touchstone) {
  std::vector<std::string> args{request.at("command").get<std::string>()};
  for (const auto& [key, value] : request.items()) {
    if (key == "command" || value.is_null() || (value.is_boolean() && !value.get<bool>()))
      continue;
    args.push_back("--" + key);
    if (!value.is_boolean())
      args.push_back(option_text(value));
  }
  args.insert(args.end(), {"--format", format});
  if (!touchstone.empty())
    args.insert(args.end(), {"--touchstone", touchstone});
  return args;
}

// A folder of its own for the files of one run, removed with the object.
class RunFolder {
 public:
  RunFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "padcalc-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a folder in " + pattern);
    path_ = pattern;
  }
  ~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  std::string file(const char* name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The network data of a Touchstone file: every number after the option line (version 1) or
// between [Network Data] and [End] (version 2), comments removed.
std::vector<double> touchstone_numbers(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  bool version2 = false;
  for (std::string line; std::getline(file, line);) {
    line = line.substr(0, line.find('!'));
    version2 = version2 || line.starts_with("[Version]");
    lines.push_back(line);
  }
  std::vector<double> numbers;
  bool in_data = false;
  for (const std::string& line : lines) {
    if (version2 ? line.starts_with("[Network Data]") : line.starts_with("#")) {
      in_data = true;
      continue;
    }
    if (line.starts_with("[End]"))
      break;
    if (!in_data || line.starts_with("["))
      continue;
    std::istringstream words(line);
    for (double x; words >> x;)
      numbers.push_back(x);
  }
  return numbers;
}

// S_kj at [point][k][j] from the file's rows: frequency, then S as real and imaginary pairs,
// a two-port's in the order 11 21 12 22, more ports' row by row.
json scattering(const std::vector<double>& numbers, int ports) {
  const auto n = static_cast<std::size_t>(ports);
  const std::size_t row = 1 + 2 * n * n;
  json real = json::array(), imag = json::array();
  for (std::size_t at = 0; at + row <= numbers.size(); at += row) {
    for (std::size_t k = 0; k < n; ++k) {
      for (std::size_t j = 0; j < n; ++j) {
        const std::size_t pair = n == 2 ? j * n + k : k * n + j;
        real.push_back(numbers[at + 1 + 2 * pair]);
        imag.push_back(numbers[at + 2 + 2 * pair]);
      }
    }
  }
  return {{"ports", ports}, {"real", real}, {"imag", imag}};
}

// The one pad of a report, or null when it holds several.
json* only_pad(json& report) {
  if (report.contains("network"))
    return &report["network"];
  json& designs = report["designs"];
  if (designs.size() != 1 || designs[0]["pads"].size() != 1)
    return nullptr;
  return &designs[0]["pads"][0];
}

struct Outcome {
  int status = 0;
  std::string out;
  std::string err;
};

Outcome run_padtool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  Outcome outcome;
  outcome.status = padtool::run_padtool(args, out, err);
  outcome.out = std::move(out).str();
  outcome.err = std::move(err).str();
  return outcome;
}

// padtool's one line, without the program's name: the exception's type says where it is from.
std::string reason(std::string text) {
  if (text.starts_with(kProgramPrefix))
    text.erase(0, kProgramPrefix.size());
  text = text.substr(0, text.find('\n'));
  return text;
}

/// The report of one request, as JSON text or as padtool's table.
std::string run(const std::string& request_text, const std::string& format) {
  const json request = json::parse(request_text);
  const bool sweep = format == "json" && request.contains("freq") && !request["freq"].is_null();
  Outcome outcome;
  std::vector<double> numbers;
  {
    py::gil_scoped_release release;
    std::optional<RunFolder> folder;
    if (sweep)
      folder.emplace();
    outcome =
        run_padtool(command_line(request, format, sweep ? folder->file(kTouchstoneName) : ""));
    if (sweep && outcome.status == padtool::kExitSuccess)
      numbers = touchstone_numbers(folder->file(kTouchstoneName));
  }
  if (outcome.status == padtool::kExitBadArguments)
    throw py::value_error(reason(outcome.err));
  if (outcome.status != padtool::kExitSuccess) {
    PyErr_SetString(PyExc_OSError, reason(outcome.err).c_str());
    throw py::error_already_set();
  }
  if (!sweep)
    return outcome.out;
  json report = json::parse(outcome.out);
  if (json* pad = only_pad(report); pad != nullptr && pad->contains("frequency_response")) {
    const int ports = static_cast<int>(report.value("ways", 1)) + 1;
    (*pad)["frequency_response"]["s_parameters"] = scattering(numbers, ports);
  }
  return report.dump();
}

/// One decade of a standard series' values, ascending, from 1 up to below 10.
std::vector<double> series_decade(const std::string& name) {
  const std::optional<padtool::ESeries> series = padtool::e_series_from_name(name);
  if (!series) {
    // padtool's own words for the name, from a design that asks for it.
    const Outcome refused =
        run_padtool({"design", "--source", "50", "--load", "50", "--loss", "10", "--series", name});
    throw py::value_error(reason(refused.err));
  }
  double scale = 1.0;
  for (int d = 1; d < padtool::e_series_digits(*series); ++d)
    scale *= 10.0;
  std::vector<double> values;
  for (const int digits : padtool::e_series_decade(*series))
    values.push_back(digits / scale);
  return values;
}

}  // namespace

PYBIND11_MODULE(_engine, module) {
  module.doc() = "padtool's engine: one request in, one report out (see the padcalc package).";
  module.attr("__version__") = std::string(padcalc::kVersion);
  module.def("_run", &run, py::arg("request"), py::arg("format") = "json",
             "The report of a request (JSON text keyed by padtool's long options, with a "
             "\"command\"), as JSON text or padtool's table. A request padtool refuses raises "
             "ValueError with its one-line reason.");
  module.def("_series", &series_decade, py::arg("name"),
             "One decade of a standard series' values, ascending from 1.");
}

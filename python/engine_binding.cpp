// The compiled half of the Python module: padtool's engine behind two functions, and nothing
// computed here. Everything the Python layer asks goes through `_run`, one request in and one
// report out, the engine's own entry (padtool/engine/engine.hpp) with no command line between:
//
//   request JSON --request_from_json--> Request --run_request--> Report --report_json--> JSON
//
// A request is the JSON object `padtool batch` takes a line of (padtool/engine/request_json.hpp:
// padtool's long options' names as keys, the command under "command"); the report is the
// object `--format json` prints, on one line, or padtool's table of it for a design's repr. A
// request the engine refuses raises ValueError with its one-line reason, the words padtool
// prints after "padtool: ". The engine runs without the interpreter's lock.

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "padtool/engine/e_series.hpp"
#include "padtool/engine/engine.hpp"
#include "padtool/engine/request_json.hpp"
#include "padtool/formats/report_json.hpp"
#include "padtool/outputs/output_table.hpp"
#include "version/version.hpp"

namespace py = pybind11;

namespace {

constexpr const char* kJson = "json";

// The report of a request in `format`, or the reason it is refused.
padtool::Checked<std::string> report_text(const std::string& request_text,
                                          const padtool::Output& format) {
  const padtool::Checked<padtool::Request> request = padtool::request_from_json(request_text);
  if (!request)
    return padtool::Reason{request.reason()};
  const padtool::Checked<padtool::Report> report = padtool::run_request(*request);
  if (!report)
    return padtool::Reason{report.reason()};
  if (format.name == kJson)
    return padtool::report_json(*report, -1);
  std::ostringstream out;
  padtool::walk_report(*report, *format.writer(out));
  return std::move(out).str();
}

/// The report of one request, as JSON text or as one of padtool's other formats.
std::string run(const std::string& request_text, const std::string& format_name) {
  const padtool::Output* format = padtool::find_format(format_name);
  if (!format)
    throw py::value_error("format: '" + format_name + "' is not one of padtool's formats");
  std::optional<padtool::Checked<std::string>> text;
  {
    py::gil_scoped_release release;
    text.emplace(report_text(request_text, *format));
  }
  if (!*text)
    throw py::value_error(text->reason());
  return std::move(**text);
}

/// One decade of a standard series' values, ascending, from 1 up to below 10.
std::vector<double> series_decade(const std::string& name) {
  const std::optional<padtool::ESeries> series = padtool::e_series_from_name(name);
  if (!series) {
    // The engine's own words for the name, from the checks of a design that asks for it.
    padtool::Request request;
    request.source = request.load = "50";
    request.loss = "10";
    request.series = name;
    throw py::value_error(padtool::request_job(request).reason());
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
  module.def("_run", &run, py::arg("request"), py::arg("format") = kJson,
             "The report of a request (a JSON object as `padtool batch` takes: padtool's long "
             "options' names as keys, the command under \"command\"), as JSON text on one line "
             "or in another of padtool's formats (\"table\"). A request the engine refuses "
             "raises ValueError with its one-line reason.");
  module.def("_series", &series_decade, py::arg("name"),
             "One decade of a standard series' values, ascending from 1.");
}

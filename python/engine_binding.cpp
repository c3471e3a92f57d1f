// The compiled half of the Python module: padtool's one door (padtool/door/door.hpp) behind a
// few functions, and nothing computed or checked here. Everything the Python layer asks goes
// through it, one request in and one answer out, with no command line between:
//
//   request JSON --door--> the report (JSON on one line, or another of padtool's formats)
//   query JSON   --door--> the query's answer: {"status": 0, "vocabulary": {...}}, ...
//
// A request is the JSON object `padtool batch` takes a line of (padtool's long options' names as
// keys, the command under "command"). A request the door refuses raises ValueError with its
// one-line reason, the words padtool prints after "padtool: ". The engine runs without the
// interpreter's lock.

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "padtool/door/door.hpp"
#include "version/version.hpp"

namespace py = pybind11;

namespace {

// What the door answers, with the interpreter's lock let go; a refusal raises.
template <typename Asking>
padtool::Answer through_door(Asking asking) {
  padtool::Answer answer;
  {
    py::gil_scoped_release release;
    answer = asking();
  }
  if (answer.refusal)
    throw py::value_error(answer.refusal->text);
  return answer;
}

/// The report of one request, as JSON text or in another of padtool's formats.
std::string run(const std::string& request_text, const std::string& format) {
  return through_door([&] {
           padtool::Request request;
           if (std::optional<padtool::Refusal> refused =
                   padtool::read_request(request_text, padtool::kPythonFace, request))
             return padtool::Answer{.status = padtool::AnswerStatus::kRefused,
                                    .refusal = std::move(refused)};
           request.format = format;
           return padtool::answer_request(request, padtool::kPythonFace);
         })
      .output;
}

/// A query's answer, as JSON text: {"query": "options"}, "minimum_loss", "series".
std::string query(const std::string& request_text) {
  return through_door([&] { return padtool::answer_text(request_text, padtool::kPythonFace); })
      .output;
}

/// One decade of a standard series' values, ascending, from 1 up to below 10.
std::vector<double> series_decade(const std::string& name) {
  const std::string answer = query(nlohmann::json{{"query", "series"}, {"series", name}}.dump());
  return nlohmann::json::parse(answer).at("values").get<std::vector<double>>();
}

}  // namespace

PYBIND11_MODULE(_engine, module) {
  module.doc() = "padtool's engine: one request in, one answer out (see the padcalc package).";
  module.attr("__version__") = std::string(padcalc::kVersion);
  module.def("_run", &run, py::arg("request"), py::arg("format") = "json",
             "The report of a request (a JSON object as `padtool batch` takes: padtool's long "
             "options' names as keys, the command under \"command\"), as JSON text on one line "
             "or in another of padtool's formats (\"table\"). A request padtool refuses raises "
             "ValueError with its one-line reason.");
  module.def("_query", &query, py::arg("request"),
             "A query's answer as JSON text: {\"query\": \"options\"} (the request vocabulary), "
             "{\"query\": \"minimum_loss\", \"source\": .., \"load\": ..} or {\"query\": "
             "\"series\", \"series\": \"E24\"}. A query refused raises ValueError.");
  module.def("_series", &series_decade, py::arg("name"),
             "One decade of a standard series' values, ascending from 1.");
}

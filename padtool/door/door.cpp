/*
 * Answers a JSON request text. A "query" key is answered at once from the vocabulary, an E series'
 * decade or a source and load's minimum loss. Any other text is read into a Request, its format is
 * checked against the face, and it is run through the engine. The report is written out, along
 * with any output files the request names. Step commands go to answer_step before the engine runs.
 * The status is done, or check failed when any pad's check is non-empty, and the first diagnosed
 * pad's verdict overrides both.
 */
#include "padtool/door/door.hpp"

#include <nlohmann/json.hpp>

#include <sstream>

#include "design/pad_design.hpp"
#include "padtool/door/step_door.hpp"
#include "padtool/engine/build_report.hpp"
#include "padtool/formats/report_json.hpp"
#include "padtool/outputs/output_table.hpp"
#include "padtool/parts/e_series.hpp"
#include "padtool/request/argument_checks.hpp"
#include "padtool/request/request_job.hpp"
#include "padtool/request/request_json.hpp"
#include "padtool/request/vocabulary_json.hpp"
#include "padtool/text/number_text.hpp"
#include "padtool/text/spoken_list.hpp"

namespace padtool {

namespace {

using json = nlohmann::ordered_json;

// A refusal carries only its status and reason, with no output and no files.
Answer refused(const std::string& reason) {
  return {.status = AnswerStatus::kRefused, .refusal = refusal_of(reason)};
}

// diagnose: the verdict of the measured pad, as the answer's status; none for another command.
std::optional<AnswerStatus> diagnosis_status(const Report& report) {
  // Only the first pad that carries a diagnosis decides the status; a within-tolerance verdict
  // maps to done.
  for (const DesignStep& step : report.steps)
    for (const PadReport& pad : step.pads) {
      if (!pad.diagnosis)
        continue;
      if (pad.diagnosis->verdict == Verdict::kCannotTell)
        return AnswerStatus::kCannotTell;
      if (pad.diagnosis->verdict == Verdict::kPartOff)
        return AnswerStatus::kPartOff;
      return AnswerStatus::kDone;
    }
  return std::nullopt;
}

// With --check, whether any pad failed it.
bool check_failed(const Report& report) {
  for (const DesignStep& step : report.steps)
    for (const PadReport& pad : step.pads)
      if (pad.check && !pad.check->empty())
        return true;
  return false;
}

constexpr std::string_view kJson = "json";

// The format the request names, else the face's: the table, or JSON where it is the only one.
Checked<const Output*> format_of(const Request& request, const DoorFace& face) {
  // The request's own format wins. Failing that, a face that offers only JSON defaults to JSON,
  // and any other face takes the option's default text.
  const RequestOption& row = *find_request_option("format");
  const std::string name = !request.format.empty() ? request.format
                           : face.json_alone       ? std::string(kJson)
                                                   : row.default_text;
  const Output* format = find_format(name);
  if (!format)
    return Reason{"--format: " + quoted(name) + " is none of " + spoken_list(row.choices, ", ")};
  // Even a known format is refused on a JSON-only face unless it is JSON.
  if (face.json_alone && format->name != kJson)
    return Reason{"--format: a request's report is JSON"};
  return format;
}

Answer query_answer(json answer) {
  // Status 0 is placed first in the ordered object, and update lets an answer key of the same name
  // overwrite it.
  json object{{"status", 0}};
  object.update(answer);
  return {.output = object.dump(), .query = true};
}

// A query's answer: the vocabulary, a minimum loss or a series' values.
Answer query(const std::string& what, nlohmann::json object) {
  // The query key is dropped so that the remaining keys can be read as a request's.
  object.erase("query");
  if (what == "options") {
    // The options query refuses any key beside query itself.
    if (!object.empty())
      return refused("the query options takes nothing more");
    return query_answer({{"vocabulary", vocabulary_json()}});
  }
  if (what == "minimum_loss" || what == "series") {
    // Its keys are a request's, read and checked as a design's are.
    object["command"] = "design";
    const Checked<Request> request = request_from_object(object, &FaceSet::python);
    if (!request)
      return refused(request.reason());
    try {
      if (what == "series") {
        const ESeries series = series_argument(request->series);
        double scale = 1.0;
        // Makes scale 10 to the power e_series_digits - 1, so that with 2 a decade entry of 47
        // reads 4.7.
        for (int d = 1; d < e_series_digits(series); ++d)
          scale *= 10.0;
        json values = json::array();
        for (const int digits : e_series_decade(series))
          values.push_back(digits / scale);
        return query_answer({{"values", std::move(values)}});
      }
      // The argument readers report a bad value by throwing BadArgument, and the catch below turns
      // it into a refusal.
      const Real source = termination_argument("--source", request->source);
      const Real load = termination_argument("--load", request->load);
      return query_answer(
          {{"minimum_loss_db",
            static_cast<double>(Extended(padcalc::source_load_losses(source, load).DBMINLOSS))}});
    } catch (const BadArgument& e) {
      return refused(e.what());
    }
  }
  return refused("unknown query " + nlohmann::json(what).dump() +
                 ": use options, minimum_loss or series");
}

}  // namespace

// A request that cannot become a build job passes on the job's reason; otherwise the job is built
// into a report.
Checked<Report> run_request(const Request& request) {
  const Checked<BuildJob> job = request_job(request);
  if (!job)
    return Reason{job.reason()};
  return build_report(*job);
}

// request is overwritten only when reading succeeds; on a refusal it is left as it was.
std::optional<Refusal> read_request(std::string_view text, const DoorFace& face, Request& request) {
  Checked<Request> read = request_from_json(text, face.offered);
  if (!read)
    return refusal_of(read.reason());
  request = std::move(*read);
  return std::nullopt;
}

Answer answer_request(const Request& request, const DoorFace& face) {
  const Checked<const Output*> format = format_of(request, face);
  if (!format)
    return refused(format.reason());
  // Step requests are answered with the resolved format before any file outputs are gathered or
  // the engine runs.
  if (request.command == Command::kStep)
    return answer_step(request, **format, face.json_on_one_line);
  // What each file output asks of the engine, in the output table's order.
  Request asked = request;
  // Only outputs named in request.files with a non-empty path are produced, in the output table's
  // order. Each adds its needs to asked.outputs so the engine computes them.
  std::vector<std::pair<const Output*, std::string>> files;
  for (const Output& output : outputs()) {
    const auto given = request.files.find(std::string(output.name));
    if (given == request.files.end() || given->second.empty())
      continue;
    files.emplace_back(&output, given->second);
    asked.outputs.push_back(needs_of(output, given->second));
  }
  const Checked<Report> report = run_request(asked);
  if (!report)
    return refused(report.reason());
  Answer answer;
  for (const auto& [output, path] : files) {
    // The first output whose files cannot be made refuses the whole answer with kFilesRefused,
    // dropping any files already made.
    Checked<std::vector<PadFile>> made = output->files(*report, path);
    if (!made)
      return {.status = AnswerStatus::kFilesRefused, .refusal = refusal_of(made.reason())};
    for (PadFile& file : *made)
      answer.files.push_back(std::move(file));
  }
  // A one-line face asking for JSON gets report_json with -1; every other face and format pairing
  // goes through the format's writer.
  if (face.json_on_one_line && (*format)->name == kJson) {
    answer.output = report_json(*report, -1);
  } else {
    std::ostringstream out;
    walk_report(*report, *(*format)->writer(out));
    answer.output = std::move(out).str();
  }
  // Any diagnosis verdict replaces check failed, so a diagnose run reports its verdict even when a
  // check also failed.
  answer.status = check_failed(*report) ? AnswerStatus::kCheckFailed : AnswerStatus::kDone;
  if (const std::optional<AnswerStatus> verdict = diagnosis_status(*report))
    answer.status = *verdict;
  return answer;
}

Answer answer_text(std::string_view text, const DoorFace& face) {
  const Checked<nlohmann::json> object = request_object(text);
  if (!object)
    return refused(object.reason());
  // A non-string query value is dumped as JSON text, which matches no query name, so it is refused
  // as unknown.
  if (const auto asked = object->find("query"); asked != object->end())
    return query(asked->is_string() ? asked->get<std::string>() : asked->dump(), *object);
  // Any text without a query key is a request, checked against the face's offered set.
  const Checked<Request> request = request_from_object(*object, face.offered);
  if (!request)
    return refused(request.reason());
  return answer_request(*request, face);
}

}  // namespace padtool

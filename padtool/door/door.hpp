#pragma once
// padtool's one door: a request in, as the JSON object every face speaks, and the answer out:
// the report in the request's format, the files it asked for, or its refusal. Every face is a
// few lines around it: the command line (which reads its options into the same request),
// `padtool batch` (a line in, a line out), the web page's engine and the Python module.
//
//   {"command": "design", "source": 50, "load": 75, "loss": 10, "format": "csv",
//    "touchstone": "pad.s2p", "freq": "1MHz:1GHz"}
//
// Beside requests the door answers queries, whose answer is a JSON object:
//   {"query": "options"}                              {"status": 0, "vocabulary": {...}}
//   {"query": "minimum_loss", "source": 50, "load": 75}  {"status": 0, "minimum_loss_db": x}
//   {"query": "series", "series": "E24"}              {"status": 0, "values": [1, 1.1, ...]}
// (the vocabulary: request/vocabulary_json.hpp; a series' values: one decade from 1).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "padtool/files/rf_files.hpp"
#include "padtool/model/report.hpp"
#include "padtool/request/option_table.hpp"
#include "padtool/request/refusal.hpp"
#include "padtool/request/request.hpp"
#include "padtool/text/checked.hpp"

namespace padtool {

/// A face of the door: which options it offers, and how it writes JSON.
struct DoorFace {
  bool FaceSet::*offered;
  bool json_on_one_line = false;  // --format json as one line (a batch line, Python)
  bool json_alone = false;        // the report is JSON, no other format (a batch line)
};

inline constexpr DoorFace kCommandLineFace{.offered = &FaceSet::cli};
inline constexpr DoorFace kBatchFace{
    .offered = &FaceSet::batch, .json_on_one_line = true, .json_alone = true};
inline constexpr DoorFace kPythonFace{.offered = &FaceSet::python, .json_on_one_line = true};
inline constexpr DoorFace kPageFace{.offered = &FaceSet::page};

enum class AnswerStatus {
  kDone,          // the report, and the files
  kCheckFailed,   // the report, and --check failed a pad
  kRefused,       // the request is refused: bad arguments
  kFilesRefused,  // the report is done but a file of it cannot be made
  kPartOff,       // diagnose: the report, and a part of the measured pad is off
  kCannotTell,    // diagnose: the report, and the measurement cannot tell
};

struct Answer {
  AnswerStatus status = AnswerStatus::kDone;
  std::string output = {};  // the report in the request's format, or a query's JSON object
  std::vector<PadFile> files = {};
  std::optional<Refusal> refusal = {};  // kRefused, kFilesRefused
  bool query = false;                   // `output` is a query's answer
};

/// The request in `text` (a JSON object) on `face`, or its refusal; a query is no request.
std::optional<Refusal> read_request(std::string_view text, const DoorFace& face, Request& request);

/// The answer to `request`, read on `face`.
Answer answer_request(const Request& request, const DoorFace& face);

/// The report `request` asks for, or the one-line reason it is refused: the request read into
/// its job (request/request_job.hpp) and the job computed (engine/build_report.hpp).
Checked<Report> run_request(const Request& request);

/// The answer to `text`: a query, or a request read and answered on `face`.
Answer answer_text(std::string_view text, const DoorFace& face);

}  // namespace padtool

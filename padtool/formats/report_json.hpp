#pragma once
// A report as JSON text, with no input or output of its own: what `--format json` prints, and
// what `padtool batch`, the web page and scripts take from the engine.

#include <string>

#include "padtool/model/report.hpp"

namespace padtool {

/// The JSON document of `report` and a line end: `indent` blanks a level (what --format json
/// prints: 2), or -1 for the whole document on one line (what `padtool batch` prints).
std::string report_json(const Report& report, int indent);

}  // namespace padtool

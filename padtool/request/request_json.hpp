#pragma once
// A request read from a JSON object, as `padtool batch` takes one a line, and as the web page
// and scripts hand one to the engine. Its keys are padtool's long options' names (an underscore
// may stand for a hyphen), with the command under "command":
//
//   {"command": "design", "source": 50, "load": 75, "loss": 10, "series": "E24", "pad": "t"}
//   {"command": "analyse", "source": 50, "load": 50, "pi": [100, 100, 68]}
//   {"command": "splitter", "impedance": 50, "ways": 4, "freq": "1MHz:3GHz", "linear": true}
//
// A value is what the option takes: a number or a text ("1k5", "27dBm", "1MHz:6GHz"); a list
// (--pad, --flatness, a network's values) as a JSON array or as the text with commas; a switch
// (--linear) as true or false. The keys are the vocabulary's (option_table.hpp): a face reads
// the options offered on it, and a file output on a face that writes no files is refused.
//
// Two keys are a request's own, with no option behind them: "frequencies", the sweep's
// frequencies listed one by one in place of "freq" (a list of hertz or texts with units), and
// "every-trial": true, each Monte Carlo trial's figures in the report beside their percentiles.

#include <nlohmann/json.hpp>

#include <string_view>

#include "padtool/request/option_table.hpp"
#include "padtool/request/request.hpp"
#include "padtool/text/checked.hpp"

namespace padtool {

/// The deepest nesting of arrays and objects a request's text may have; a request nests two.
inline constexpr int kDeepestRequest = 32;

/// The request in `text`, one JSON object, read on `face` (&FaceSet::batch, ...), or the
/// one-line reason it is none: bad JSON, an unknown key, a key the command does not take, a
/// value of the wrong JSON type. Its values are checked when it is run, with the command line's
/// reasons.
Checked<Request> request_from_json(std::string_view text, bool FaceSet::*face);

/// The JSON object of `text`, or why it is none (bad JSON, nested too deep, not an object).
Checked<nlohmann::json> request_object(std::string_view text);

/// The request of a JSON object (request_object), read on `face`.
Checked<Request> request_from_object(const nlohmann::json& object, bool FaceSet::*face);

}  // namespace padtool

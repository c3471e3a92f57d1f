#pragma once
// padtool's engine: one request in, the whole report or the one-line reason out. It reads and
// writes nothing and parses no command line; every face of padtool calls it the same way, so
// every face gets the same figures to the last digit:
//
//   Request request;                        // request.hpp: the options' texts
//   request.command = Command::kDesign;
//   request.source = "50";
//   request.load = "75";
//   request.loss = "10";
//   const Checked<Report> report = run_request(request);
//   if (report)
//     ...                                   // figures/ names its figures, formats/ writes them
//   else
//     ... report.reason() ...               // "--loss: 100 dB lies outside 0.001 to 80 dB"
//
// request_json.hpp reads a request from a JSON object (`padtool batch`, the web page, scripts);
// formats/report_json.hpp writes a report as JSON text.

#include "padtool/engine/build_job.hpp"
#include "padtool/engine/report.hpp"
#include "padtool/engine/request.hpp"
#include "padtool/text/checked.hpp"

namespace padtool {

/// The report `request` asks for, or the one-line reason it is refused (the words padtool
/// prints after "padtool: ").
Checked<Report> run_request(const Request& request);

/// The checked job of `request`, before anything is computed.
Checked<BuildJob> request_job(const Request& request);

}  // namespace padtool

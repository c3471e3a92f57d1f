#pragma once
// A request read into a job: every option checked and turned into what the engine computes
// (model/build_job.hpp), or the one-line reason the request is refused. Nothing is computed
// here beyond what the checks need (which pads a design can build, the attenuations it
// covers); engine/build_report.hpp turns the job into the report.
//
//   Request request;                        // request.hpp: the options' texts
//   request.command = Command::kDesign;
//   request.source = "50";
//   request.load = "75";
//   request.loss = "10";
//   const Checked<BuildJob> job = request_job(request);
//   if (!job)
//     ... job.reason() ...                  // "--loss: 100 dB lies outside 0.001 to 80 dB"
//
// request_json.hpp reads a request from a JSON object (`padtool batch`, the web page, scripts);
// door/door.hpp takes it from there to the report and its outputs.

#include "padtool/model/build_job.hpp"
#include "padtool/request/request.hpp"
#include "padtool/text/checked.hpp"

namespace padtool {

/// The checked job of `request`, or the one-line reason it is refused (the words padtool
/// prints after "padtool: ").
Checked<BuildJob> request_job(const Request& request);

}  // namespace padtool

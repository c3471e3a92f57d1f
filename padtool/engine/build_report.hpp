#pragma once
// Runs every computation a job asks for and collects the results in a report.

#include "padtool/model/build_job.hpp"
#include "padtool/model/report.hpp"

namespace padtool {

Report build_report(const BuildJob& job);

}  // namespace padtool

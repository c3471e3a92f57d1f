#pragma once
// What the command line asks padtool to do, read and range-checked: the job to build, the
// format to write it in, and where to put a netlist.

#include <optional>
#include <string>

#include "padtool/engine/build_job.hpp"
#include "padtool/formats/output_formats.hpp"

namespace padtool {

struct Request {
  BuildJob job;
  const OutputFormat* format = nullptr;  // an entry of output_formats()
  std::optional<std::string> spice_path;
  std::optional<std::string> touchstone_path;
  std::optional<std::string> plot_path;
};

}  // namespace padtool

#pragma once
// What the command line asks padtool to do, read but not yet checked: the engine's request,
// the format to write its report in, and the files to write beside it; or a batch of requests.

#include <string>
#include <vector>

#include "padtool/engine/request.hpp"
#include "padtool/outputs/output_table.hpp"

namespace padtool {

/// A file output given on the command line and the FILE it was given.
struct FileOutput {
  const Output* output;  // a file row of outputs()
  std::string path;
};

struct Invocation {
  bool batch = false;  // `padtool batch`: requests come from standard input, one a line
  Request request;
  const Output* format = nullptr;  // a format row of outputs()
  std::vector<FileOutput> files;   // in table order
};

}  // namespace padtool

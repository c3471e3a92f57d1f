#pragma once
// What the command line asks padtool to do, read but not yet checked: the request, with its
// format and the files to write beside its report; or a batch of requests.

#include "padtool/request/request.hpp"

namespace padtool {

struct Invocation {
  bool batch = false;  // `padtool batch`: requests come from standard input, one a line
  Request request;
};

}  // namespace padtool

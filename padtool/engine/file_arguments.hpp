#pragma once
// The checks of the files a request asks for beside its report: each file's name against the
// extensions its output takes (a plot is drawn as its extension says), and the Touchstone
// file's version and reference.

#include "padtool/engine/request.hpp"
#include "padtool/engine/touchstone_choice.hpp"

namespace padtool {

/// Refuses a file whose name does not end in an extension its output takes.
void check_file_names(const Request& t);

/// What --touchstone-version and --reference ask for; both need --touchstone, and --reference
/// version 1.
TouchstoneSettings touchstone_argument(const Request& t);

}  // namespace padtool

#pragma once
// Reading a list of pad names, as --pad takes it: names separated by commas, each one of the
// names offered, or "all" for every one of them in the order offered. A name given twice counts
// once; the list keeps the order the user typed (for "all", the order offered). Letters are
// read in any case.
//
//   offered t, pi, bridged-t, h, o, l:   "t,pi" -> t, pi     "l,T" -> l, t     "all" -> all six
//   "t,,pi", "", "x", "t,all" -> an error naming what is wrong

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "padtool/text/checked.hpp"

namespace padtool {

/// The names chosen, or the one-line reason the text is no list of them.
using PadList = Checked<std::vector<std::string_view>>;

PadList read_pad_list(std::string_view text, std::span<const std::string_view> offered);

}  // namespace padtool

#pragma once
// A file name's extension, as a program that picks a format from it reads it: the text after
// the name's last dot, in lower case.
//
//   file_extension("plots/pad.SVG")  -> "svg"
//   file_extension("pad.s2p")        -> "s2p"
//   file_extension("plots/.svg")     -> ""     (a hidden file's name, not an extension)
//   file_extension("plots.d/pad")    -> ""

#include <string>
#include <string_view>

namespace padtool {

std::string file_extension(std::string_view path);

}  // namespace padtool

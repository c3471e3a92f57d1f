#pragma once
// A file name's extension, as a program that picks a format from it reads it: the text after
// the name's last dot, in lower case.
//
//   file_extension("plots/pad.SVG")  -> "svg"
//   file_extension("pad.s2p")        -> "s2p"
//   file_extension("plots/.svg")     -> ""     (a hidden file's name, not an extension)
//   file_extension("plots.d/pad")    -> ""
//
// A Touchstone file's extension names the ports of its network: ".s2p" for a two-port, ".s4p"
// for a network of four ports (the readers take the count from it).

#include <optional>
#include <string>
#include <string_view>

namespace padtool {

std::string file_extension(std::string_view path);

/// The Touchstone extension of a network of `ports` ports: "s2p" for 2.
std::string touchstone_extension(std::size_t ports);

/// The ports that the Touchstone extension of `path` names, in any case: 3 for "pad.S3P"; none
/// for any other extension ("pad.ts", "pad.txt", "pad", "pad.sp").
std::optional<std::size_t> touchstone_ports(std::string_view path);

}  // namespace padtool

/*
 * Keeps the output formats in one constant array built once, and finds a format by a linear search
 * over its names, where an unknown name gives null.
 */
#include "padtool/formats/output_formats.hpp"

#include <array>

namespace padtool {

std::span<const OutputFormat> output_formats() {
  static constexpr std::array<OutputFormat, 3> kFormats{{
      {"table", table_writer},
      {"json", json_writer},
      {"csv", csv_writer},
  }};
  return kFormats;
}

const OutputFormat* find_output_format(std::string_view name) {
  for (const OutputFormat& format : output_formats())
    if (format.name == name)
      return &format;
  return nullptr;
}

}  // namespace padtool

/*
 * Defines the fixed table of outputs, three standard-output formats led by the table and three
 * file outputs, and answers lookups against it. Fields a row does not name keep their defaults, so
 * the formats sit at kStandardOutput with no file makers. format_names and find_format filter on
 * that place; needs_of turns a file row and its path into what the run must provide.
 */
#include "padtool/outputs/output_table.hpp"

#include <array>

#include "padtool/files/file_outputs.hpp"
#include "padtool/files/svg_plot.hpp"
#include "padtool/formats/output_formats.hpp"
#include "padtool/formats/tree_formats.hpp"

namespace padtool {

std::span<const Output> outputs() {
  // A static constexpr array built once; the returned span refers to it for the whole run.
  static constexpr std::array<Output, 6> kOutputs{{
      {.name = "table", .writer = table_writer, .tree = write_tree_table},
      {.name = "json", .writer = json_writer, .tree = write_tree_json},
      {.name = "csv", .writer = csv_writer, .tree = write_tree_csv},
      {.name = "spice",
       .place = OutputPlace::kFile,
       .help = "Write a SPICE netlist of the built pads, with an operating point (and with "
               "--freq their parasitics and an AC analysis), to FILE",
       .what = "a netlist",
       .one_attenuation = true,
       .files = netlist_files,
       .step_files = step_spice_files},
      {.name = "touchstone",
       .place = OutputPlace::kFile,
       .help = "Write each pad's S-parameters to a Touchstone FILE (1.1, or 2.0 with "
               "[Reference] when source and load differ, unless --touchstone-version says); "
               "several pads: one file each, the pad's key before the extension",
       .what = "a Touchstone file",
       .frequency_grid = true,
       .one_attenuation = true,
       .fitted_model = true,
       .files = touchstone_outputs,
       .step_files = step_touchstone_files},
      {.name = "plot",
       .place = OutputPlace::kFile,
       .help = "Draw attenuation and return losses against frequency with gnuplot to FILE, "
               "an SVG, PNG or PDF picture as its extension says (with --tolerance, the "
               "Monte Carlo spread too)",
       .what = "a plot",
       .frequency_grid = true,
       .one_attenuation = true,
       .attenuation_spread = true,
       .extensions = plot_extensions,
       .files = plot_files},
  }};
  return kOutputs;
}

std::vector<std::string> format_names() {
  std::vector<std::string> names;
  // Only standard-output rows count, giving table, json and csv in table order.
  for (const Output& output : outputs())
    if (output.place == OutputPlace::kStandardOutput)
      names.emplace_back(output.name);
  return names;
}

const Output* find_output(std::string_view name) {
  for (const Output& output : outputs())
    if (output.name == name)
      return &output;
  return nullptr;
}

const Output* find_format(std::string_view name) {
  const Output* output = find_output(name);
  // A file output's name, such as spice, finds a row but is refused as a format.
  return output && output->place == OutputPlace::kStandardOutput ? output : nullptr;
}

OutputNeeds needs_of(const Output& output, const std::string& path) {
  // The option is the row's name after two dashes, as in --plot; a row with no extension list
  // yields an empty one, meaning any file name.
  return {.option = "--" + std::string(output.name),
          .what = std::string(output.what),
          .frequency_grid = output.frequency_grid,
          .one_attenuation = output.one_attenuation,
          .attenuation_spread = output.attenuation_spread,
          .fitted_model = output.fitted_model,
          .path = path,
          .extensions = output.extensions ? output.extensions() : std::vector<std::string>{}};
}

}  // namespace padtool

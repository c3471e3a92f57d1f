#pragma once
// padtool's commands and their options for CLI11, with their help texts. The pads and formats
// on offer come from their tables (topology_table.hpp, output_formats.hpp): `design --pad`
// takes every designable entry's key, `analyse` has an option `--<key>` per entry, `--format`
// takes every format's name.
//
// Program-wide options (beside --help) belong in add_program_options; one that answers and
// stops, as a version flag would, is caught in read_command_line beside the help.

#include <CLI/CLI.hpp>

#include "padtool/cli/command_texts.hpp"

namespace padtool {

struct Commands {
  CLI::App* design;
  CLI::App* analyse;
};

/// The program's description, examples and program-wide options.
void add_program_options(CLI::App& app);

/// The two commands, filling `texts` as they match.
Commands add_commands(CLI::App& app, CommandTexts& texts);

/// "a, b or c": the items as a sentence lists them, `last` before the last.
std::string spoken_list(const std::vector<std::string>& items, const std::string& last);

}  // namespace padtool

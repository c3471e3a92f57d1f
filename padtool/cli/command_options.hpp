#pragma once
// padtool's commands and their options for CLI11, with their help texts. The pads and outputs
// on offer come from their tables (topology_table.hpp, output_table.hpp): `design --pad`
// takes a list of designable entries' keys, `analyse` has an option `--<key>` per entry,
// `--format` takes every format's name and each file output is an option taking its FILE.
// `splitter` designs the star splitter of splitter_pad.hpp; `batch` runs JSON requests
// (batch.hpp).
//
// Program-wide options (beside --help) belong in add_program_options; one that answers and
// stops, as a version flag would, is caught in read_command_line beside the help.

#include <CLI/CLI.hpp>

#include <map>
#include <string>

#include "padtool/engine/request.hpp"

namespace padtool {

/// What CLI11 fills in as it matches: the engine's request, the format, and the FILE of each
/// file output given (by the output's name).
struct CommandTexts {
  Request request;
  std::string format;
  std::map<std::string, std::string> files;
};

struct Commands {
  CLI::App* design;
  CLI::App* analyse;
  CLI::App* splitter;
  CLI::App* batch;
};

/// The program's description, examples and program-wide options.
void add_program_options(CLI::App& app);

/// The commands, filling `texts` as they match.
Commands add_commands(CLI::App& app, CommandTexts& texts);

}  // namespace padtool

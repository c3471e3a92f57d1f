#pragma once
// padtool's commands and their options for CLI11. Every option is a row of the request
// vocabulary (request/option_table.hpp), with its help text: a command's options are the rows
// that name it and the command line offers.
// `splitter` designs the star splitter of splitter_pad.hpp; `batch` runs JSON requests
// (batch.hpp).
//
// Program-wide options (beside --help) belong in add_program_options; one that answers and
// stops, as a version flag would, is caught in read_command_line beside the help.

#include <CLI/CLI.hpp>

#include "padtool/request/request.hpp"

namespace padtool {

struct Commands {
  CLI::App* design;
  CLI::App* analyse;
  CLI::App* splitter;
  CLI::App* step;
  CLI::App* diagnose;
  CLI::App* batch;
};

/// The program's description, examples and program-wide options.
void add_program_options(CLI::App& app);

/// The commands, filling `request` as they match.
Commands add_commands(CLI::App& app, Request& request);

}  // namespace padtool

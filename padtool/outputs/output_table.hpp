#pragma once
// Every output of padtool, one row each: the formats of standard output that --format chooses
// from, and the files written beside it (--spice FILE, ...). A row says what the output is
// called, its help, what it needs of the run and what it writes; the command line builds its
// options, its checks and its writing by walking the table, so a new output is its writer and
// its row (and its lines in the manual page and the completion, which the tests hold to the
// help).
//
//   format row   `writer` writes the report to standard output
//   file row     `files` makes the files of the report for the path given (several for a
//                run of several pads, each named by the row's writer); the command line writes
//                them

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "padtool/figures/report_writer.hpp"
#include "padtool/files/rf_files.hpp"
#include "padtool/files/step_files.hpp"
#include "padtool/model/output_needs.hpp"
#include "padtool/text/checked.hpp"

namespace padtool {

enum class OutputPlace {
  kStandardOutput,  // a --format
  kFile,            // an option of its own that takes a FILE
};

struct Output {
  std::string_view name;  // the --format word, or the option's name without "--"
  OutputPlace place = OutputPlace::kStandardOutput;
  std::string_view help = {};  // a file option's help text
  // What the output needs of the run, and how a reason names what it writes.
  std::string_view what = {};       // "a netlist"
  bool frequency_grid = false;      // a sweep of frequencies: --freq
  bool one_attenuation = false;     // one attenuation, not a sweep of them
  bool attenuation_spread = false;  // the Monte Carlo band of the attenuation (with --tolerance)
  bool fitted_model = false;        // diagnose: the fitted model at the measured frequencies
  // The extensions its file's name may end in (lower case, no dot); none: any.
  std::vector<std::string> (*extensions)() = nullptr;
  // What it writes.
  std::unique_ptr<ReportWriter> (*writer)(std::ostream& out) = nullptr;  // a format
  // A format's writing of a report that is a figure tree of its own (a step attenuator's);
  // `one_line`: JSON on one line.
  void (*tree)(const Figure& tree, std::ostream& out, bool one_line) = nullptr;
  Checked<std::vector<PadFile>> (*files)(const Report& report,
                                         const std::string& path) = nullptr;  // a file
  // A file's making for a step attenuator; none: a step attenuator has no such file.
  Checked<std::vector<PadFile>> (*step_files)(const StepFileInput& in,
                                              const std::string& path) = nullptr;
};

/// Every output: the formats first, the default (the table) leading, then the files.
std::span<const Output> outputs();

/// The names of the formats, the default first.
std::vector<std::string> format_names();

/// The output called `name`, a format or a file, or none.
const Output* find_output(std::string_view name);

/// The format called `name`, or none.
const Output* find_format(std::string_view name);

/// What a file output given as an option, with its FILE, asks of the run.
OutputNeeds needs_of(const Output& output, const std::string& path);

}  // namespace padtool

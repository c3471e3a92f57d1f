/*
 * Builds the CLI11 command tree from the request option table: each command is a subcommand, and
 * its options are the table rows that name it and that the command line offers. Every option of
 * every subcommand is bound by reference into the one Request passed in, so whichever subcommand
 * matches fills that request, and the request must outlive the parse. add_program_options sets the
 * version flag and the examples and requires exactly one command. add_commands adds the five
 * commands that take options, then `batch`, which takes none.
 */
#include "padtool/cli/command_options.hpp"

#include <algorithm>

#include "padtool/pads/topology_table.hpp"
#include "padtool/request/option_table.hpp"
#include "padtool/text/spoken_list.hpp"
#include "version/version.hpp"

namespace padtool {

namespace {

// Every option of the vocabulary that `which` takes on the command line, in the table's order,
// bound to its place in the request. What a value must be is checked with the request, in the
// same words on every face; CLI11 only matches.
void add_request_options(CLI::App& command, Command which, Request& t) {
  // Option values bind to references into network_values, so it is sized before any binding. Each
  // command's call resizes it to the same size, which leaves the references bound by earlier
  // commands in place.
  t.network_values.resize(topologies().size());
  for (const RequestOption& row : request_options()) {
    if (!row.faces.cli || !takes(row.commands, which))
      continue;
    // The row's name and its aliases become one CLI11 name list, such as "--source,--src" for a
    // row source with alias src.
    std::string names = "--" + row.name;
    for (const std::string& alias : row.aliases)
      names += ",--" + alias;
    // A flag row binds a bool member through its pointer-to-member and takes no metavar,
    // requirement or default.
    if (row.flag) {
      command.add_flag(names, t.*row.flag, row.help);
      continue;
    }
    // A value row's text goes to a string member of the request, else to the files map under the
    // row's own name, else to the network-values slot of the row's topology.
    std::string& text = row.text   ? t.*row.text
                        : row.file ? t.files[row.name]
                                   : t.network_values[row.network];
    std::string metavar = row.metavar;
    // The choices are folded into the help's metavar: metavar FORMAT with choices table and json
    // shows as FORMAT:{table,json}.
    if (row.help_lists_choices) {
      std::string choices;
      for (const std::string& choice : row.choices)
        choices += (choices.empty() ? "" : ",") + choice;
      metavar += ":{" + choices + "}";
    }
    CLI::Option* option = command.add_option(names, text, row.help)->type_name(metavar);
    // A row can be required for one command and optional for another that shares it.
    if (takes(row.required, which))
      option->required();
    if (row.help_shows_default)
      option->default_str(row.default_text);
  }
}

// Only designable topologies are named in the help.
CLI::App* add_design(CLI::App& app, Request& t) {
  std::vector<std::string> names;
  for (const Topology* topology : topologies())
    if (topology->design)
      names.emplace_back(topology->name);
  CLI::App* design = app.add_subcommand(
      "design", "Design " + spoken_list(names, " and ") + " pads between source and load");
  add_request_options(*design, Command::kDesign, t);
  return design;
}

CLI::App* add_analyse(CLI::App& app, Request& t) {
  // The search is linear, which is enough for a handful of names.
  std::vector<std::string> names;  // each once: both L layouts are "L"
  for (const Topology* topology : topologies())
    if (std::find(names.begin(), names.end(), topology->name) == names.end())
      names.emplace_back(topology->name);
  CLI::App* analyse = app.add_subcommand(
      "analyse", "Analyse a " + spoken_list(names, " or ") + " network with the values it holds");
  analyse->alias("analyze");
  add_request_options(*analyse, Command::kAnalyse, t);
  return analyse;
}

CLI::App* add_splitter(CLI::App& app, Request& t) {
  CLI::App* splitter = app.add_subcommand(
      "splitter", "Design a resistive star splitter, every port at one resistance");
  add_request_options(*splitter, Command::kSplitter, t);
  return splitter;
}

CLI::App* add_step(CLI::App& app, Request& t) {
  CLI::App* step = app.add_subcommand(
      "step", "Design a step attenuator: sections switched in and out, every state of them");
  add_request_options(*step, Command::kStep, t);
  return step;
}

CLI::App* add_diagnose(CLI::App& app, Request& t) {
  CLI::App* diagnose = app.add_subcommand(
      "diagnose",
      "Fit a built pad's measured S-parameters (a Touchstone file) to its design and name the "
      "part that is off: exit status 0 every part within tolerance, 1 a part off, 3 the "
      "measurement cannot tell");
  // The file's name, which the run replaces with its text (run.cpp).
  diagnose->add_option("MEASURED", t.measurement, "The measured pad: a .s2p Touchstone file")
      ->required()
      ->type_name("FILE");
  add_request_options(*diagnose, Command::kDiagnose, t);
  return diagnose;
}

}  // namespace

void add_program_options(CLI::App& app) {
  // Exactly one command per run.
  app.require_subcommand(1);
  app.set_version_flag("--version", "padtool " + std::string(padcalc::kVersion));
  app.footer(
      "Examples:\n"
      "  padtool design --source 50 --load 600 --loss 20\n"
      "  padtool design --source 75 --load 50 --loss min --format json\n"
      "  padtool design --source 50 --load 50 --loss 10 --series E24 --tolerance 5\n"
      "  padtool analyse --source 50 --load 50 --t 27,24,36 --power 30dBm --rating 0.25W\n"
      "  padtool design --source 50 --load 50 --loss 10 --pad bridged-t,h --series E24 --legs 2\n"
      "  padtool design --source 50 --load 50 --loss 10 --pad pi --series E24 --legs 2 \\\n"
      "      --package 0402,0603 --freq 10MHz:6GHz --optimise band\n"
      "  padtool splitter --impedance 50 --ways 2 --series E24\n"
      "  padtool step --source 50 --load 50 --bits 0.5,1,2,4,8,16 --pad pi --switch-ron 1.5\n");
}

Commands add_commands(CLI::App& app, Request& request) {
  Commands commands{add_design(app, request),   add_analyse(app, request),
                    add_splitter(app, request), add_step(app, request),
                    add_diagnose(app, request), nullptr};
  // Batch binds nothing, so only its parsed() state reports a batch run.
  commands.batch = app.add_subcommand(
      "batch",
      "Read requests as JSON objects, one a line, from standard input and write each one's "
      "report as JSON on one line (see the manual page)");
  return commands;
}

}  // namespace padtool

#include "padtool/cli/command_options.hpp"

#include <algorithm>
#include <map>

#include "padtool/engine/band_arguments.hpp"
#include "padtool/engine/monte_carlo.hpp"
#include "padtool/engine/standard_value_search.hpp"
#include "padtool/engine/value_preference.hpp"
#include "padtool/outputs/output_table.hpp"
#include "padtool/pads/splitter_design.hpp"
#include "padtool/pads/topology_table.hpp"
#include "padtool/rf/chip_package.hpp"
#include "padtool/rf/frequency_grid.hpp"
#include "padtool/rf/sweep_summary.hpp"
#include "padtool/text/number_text.hpp"
#include "padtool/text/spoken_list.hpp"
#include "state/value_limits.hpp"
#include "version/version.hpp"

namespace padtool {

namespace {

std::vector<std::string> designable(std::string_view Topology::*field) {
  std::vector<std::string> out;
  for (const Topology* t : topologies())
    if (t->design)
      out.emplace_back(t->*field);
  return out;
}

void add_terminations(CLI::App& command, Request& t) {
  const std::string least = " (at least " + limit_text(padcalc::kLowestTermination) + ")";
  command.add_option("--source", t.source, "Source resistance, ohms" + least)
      ->type_name("OHMS")
      ->required();
  command.add_option("--load", t.load, "Load resistance, ohms" + least)
      ->type_name("OHMS")
      ->required();
}

// Standard values: the series, and parts per resistor.
void add_standard_options(CLI::App& command, Request& t) {
  command
      .add_option("--series", t.series,
                  "Choose standard values from " + spoken_list(e_series_names(), " or "))
      ->type_name("SERIES");
  command
      .add_option("--legs", t.legs,
                  "Standard parts per resistor: 1, or 2 in series or in parallel (with --series)")
      ->type_name("N")
      ->check(CLI::IsMember({std::string("1"), std::to_string(kMostLegParts)}))
      ->capture_default_str();
  command
      .add_option("--prefer", t.prefer,
                  "What standard values trade when none give both exactly (with --series): " +
                      preference_names() +
                      " (default balanced: symmetric between equal terminations, each port's "
                      "reflection |G| worth 2 dB of attenuation error)")
      ->type_name("WHAT");
}

// The frequency response (rf_arguments.hpp).
void add_response_options(CLI::App& command, Request& t) {
  command
      .add_option("--freq", t.freq,
                  "Sweep the built pads from START to STOP (Hz, kHz, MHz, GHz): S-parameters, "
                  "attenuation, return losses, VSWR and phase")
      ->type_name("START:STOP");
  command
      .add_option("--points", t.points,
                  "Frequencies of the sweep, " + std::to_string(kFewestFrequencyPoints) + " to " +
                      std::to_string(kMostFrequencyPoints) + " (default " +
                      std::to_string(kDefaultFrequencyPoints) + ", spaced logarithmically)")
      ->type_name("N");
  command.add_flag("--linear", t.linear, "Space the sweep's frequencies linearly");
  command
      .add_option("--package", t.package,
                  "Chip resistor size for typical parasitics and the usual rating: " +
                      chip_package_names() +
                      " (default ideal). Typical figures of thick-film parts; they depend on "
                      "the layout, and measured values belong in --parasitics. Built for a band, "
                      "a list to choose among, the first for the plain build: 0402,0603")
      ->type_name("SIZE");
  command
      .add_option("--parasitics", t.parasitics,
                  "Each resistor's series inductance and parallel capacitance, as measured: "
                  "L=0.5nH,C=0.05pF (H, mH, uH, nH, pH; F, nF, pF, fF); a value left out keeps "
                  "the package's")
      ->type_name("L=..,C=..");
  std::string flatness;
  for (const Extended db : kDefaultFlatnessDb)
    flatness += (flatness.empty() ? "" : ",") + short_number(db);
  command
      .add_option("--flatness", t.flatness,
                  "Limits in dB the attenuation must stay within of its DC value for the "
                  "summary's flat bands (default " +
                      flatness + ")")
      ->type_name("DB,DB");
  command
      .add_option("--return-loss-limit", t.return_loss_limit,
                  "Return loss both ports must keep within a flat band, dB (default " +
                      short_number(kDefaultReturnLossLimitDb) + ")")
      ->type_name("DB");
  command
      .add_option("--touchstone-version", t.touchstone_version,
                  "The Touchstone file's version: 2 (2.0, each port with its own reference) or "
                  "1 (1.1, which every reader takes: every port referred to --reference)")
      ->type_name("1|2");
  command
      .add_option("--reference", t.reference,
                  "With --touchstone-version 1, the one reference resistance of every port "
                  "(default the source's); the pad is renormalised to it")
      ->type_name("OHMS");
}

// The heat at the working temperature (thermal_arguments.hpp).
void add_thermal_options(CLI::App& command, Request& t) {
  std::string rth;
  for (const ChipPackage& package : chip_packages())
    if (package.rth_kelvin_per_watt)
      rth += (rth.empty() ? "" : ", ") + std::string(package.name) + " " +
             short_number(*package.rth_kelvin_per_watt);
  command
      .add_option("--ambient", t.ambient,
                  "Ambient temperature, \u00b0C (85, 85C): each resistor's rating derated there, "
                  "its film temperature and headroom, and the largest input power each way "
                  "(needs --rating or --package)")
      ->type_name("TEMP");
  command
      .add_option("--derating", t.derating,
                  "Full rating up to KNEE \u00b0C, falling linearly to none at MAX, the hottest "
                  "the film may run (default 70:155)")
      ->type_name("KNEE:MAX");
  command
      .add_option("--rth", t.rth,
                  "Thermal resistance from each part's film to the ambient, K/W. Typical "
                  "figures by package (" +
                      rth + "; else a " + short_number(kTypicalRatedRise) +
                      " K rise at the rating) depend on the board: copper area and airflow")
      ->type_name("K/W");
  command
      .add_option("--duty", t.duty,
                  "Duty cycle of pulsed power, percent: the average heats the parts, --power "
                  "is the peak (default 100)")
      ->type_name("PCT");
  command.add_flag("--reverse", t.reverse,
                   "Give the resistors' heat for power entering at the load side (the largest "
                   "input power is given both ways)");
}

// Every file output of the table, an option that takes its FILE.
void add_file_options(CLI::App& command, std::map<std::string, std::string>& files) {
  for (const Output& output : outputs())
    if (output.place == OutputPlace::kFile)
      command
          .add_option("--" + std::string(output.name), files[std::string(output.name)],
                      std::string(output.help))
          ->type_name("FILE");
}

void add_build_options(CLI::App& command, CommandTexts& texts) {
  Request& t = texts.request;
  texts.format = format_names().front();
  command.add_option("--format", texts.format, "Output: " + spoken_list(format_names(), " or "))
      ->type_name("FORMAT")
      ->check(CLI::IsMember(format_names()))
      ->capture_default_str();
  command
      .add_option("--power", t.power,
                  "Power entering the pad: watts (0.5, 0.5W, 500mW) or dBm (27dBm)")
      ->type_name("POWER");
  command.add_option("--rating", t.rating, "Power rating of each resistor (0.25, 250mW)")
      ->type_name("POWER");
  command
      .add_option("--tolerance", t.tolerance,
                  "Resistor tolerance in percent: worst-case corners and a Monte Carlo")
      ->type_name("PCT");
  command
      .add_option("--min-return-loss", t.min_return_loss,
                  "Lowest return loss a port may have, dB: standard values keep it where the "
                  "design is matched, and --check fails a pad below it")
      ->type_name("DB");
  command.add_flag("--check", t.check,
                   "Exit with status 1 when a resistor is over its rating or too hot at the "
                   "--ambient, the loss lies below the minimum or a stated limit fails (and say "
                   "what would pass)");
  command
      .add_option("--distribution", t.distribution,
                  "How the Monte Carlo draws each resistor within the tolerance: uniform (the "
                  "default) or normal (the tolerance at 3 sigma, truncated there)")
      ->type_name("DIST");
  command.add_option("--trials", t.trials, "Monte Carlo trials")
      ->type_name("N")
      ->default_str(std::to_string(kDefaultTrials));
  command.add_option("--seed", t.seed, "Monte Carlo seed")
      ->type_name("S")
      ->default_str(std::to_string(kDefaultSeed));
  add_thermal_options(command, t);
  add_file_options(command, texts.files);
  add_response_options(command, t);
}

CLI::App* add_design(CLI::App& app, CommandTexts& texts) {
  Request& t = texts.request;
  CLI::App* design =
      app.add_subcommand("design", "Design " + spoken_list(designable(&Topology::name), " and ") +
                                       " pads between source and load");
  add_terminations(*design, t);
  design
      ->add_option("--loss", t.loss,
                   "Attenuation in dB (" + limit_text(padcalc::kLowestAttenuation) + " to " +
                       limit_text(padcalc::kHighestAttenuation) +
                       "), 'min' for the minimum-loss pad, or FROM:TO:STEP for a sweep")
      ->type_name("DB")
      ->required();
  add_standard_options(*design, t);
  design
      ->add_option("--optimise,--optimize", t.optimise,
                   "band: build each pad flattest to the top of --freq, choosing each "
                   "resistor's size from --package, its value from --series (two steps either "
                   "way) and, with --legs 2, one part or two; shown beside the plain build")
      ->type_name("WHAT")
      ->check(CLI::IsMember({std::string(kOptimiseBand)}));
  design->add_flag("--compensate", t.compensate,
                   "With --optimise band: the best build may also take one capacitor of the "
                   "E12 series (0.1 pF to 10 pF) across one of its parts, kept only where it "
                   "widens the band");
  std::vector<std::string> pads = designable(&Topology::key);
  pads.emplace_back(kAllPads);
  design
      ->add_option("--pad", t.pad,
                   "Which pads, separated by commas: " + spoken_list(pads, " or ") +
                       " (every pad that can be designed between source and load)")
      ->type_name("PADS")
      ->capture_default_str();
  design
      ->add_option("--match", t.match,
                   "The side an L pad matches at a loss other than 'min': source (its series "
                   "resistor there) or load")
      ->type_name("SIDE")
      ->check(CLI::IsMember({"source", "load"}))
      ->capture_default_str();
  add_build_options(*design, texts);
  return design;
}

CLI::App* add_analyse(CLI::App& app, CommandTexts& texts) {
  Request& t = texts.request;
  std::vector<std::string> names;  // each once: both L layouts are "L"
  for (const Topology* topology : topologies())
    if (std::find(names.begin(), names.end(), topology->name) == names.end())
      names.emplace_back(topology->name);
  CLI::App* analyse = app.add_subcommand(
      "analyse", "Analyse a " + spoken_list(names, " or ") + " network with the values it holds");
  analyse->alias("analyze");
  add_terminations(*analyse, t);
  t.network_values.resize(topologies().size());
  for (std::size_t i = 0; i < topologies().size(); ++i) {
    const Topology& topology = *topologies()[i];
    std::string places;
    for (const Part& part : topology.parts)
      places += (places.empty() ? "" : ", ") + std::string(part.place);
    analyse
        ->add_option(
            "--" + std::string(topology.key), t.network_values[i],
            std::string(topology.name) + " network " + part_list(topology) + " (" + places + ")")
        ->type_name(part_list(topology));
  }
  add_build_options(*analyse, texts);
  return analyse;
}

CLI::App* add_splitter(CLI::App& app, CommandTexts& texts) {
  Request& t = texts.request;
  CLI::App* splitter = app.add_subcommand(
      "splitter", "Design a resistive star splitter, every port at one resistance");
  const std::string least = " (at least " + limit_text(padcalc::kLowestTermination) + ")";
  splitter->add_option("--impedance", t.impedance, "Resistance of every port, ohms" + least)
      ->type_name("OHMS")
      ->required();
  splitter
      ->add_option("--ways", t.ways,
                   "Outputs, " + std::to_string(kFewestWays) + " to " + std::to_string(kMostWays))
      ->type_name("N")
      ->required();
  add_standard_options(*splitter, t);
  add_build_options(*splitter, texts);
  return splitter;
}

}  // namespace

void add_program_options(CLI::App& app) {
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
      "  padtool splitter --impedance 50 --ways 2 --series E24\n");
}

Commands add_commands(CLI::App& app, CommandTexts& texts) {
  Commands commands{add_design(app, texts), add_analyse(app, texts), add_splitter(app, texts),
                    nullptr};
  commands.batch = app.add_subcommand(
      "batch",
      "Read requests as JSON objects, one a line, from standard input and write each one's "
      "report as JSON on one line (see the manual page)");
  return commands;
}

}  // namespace padtool

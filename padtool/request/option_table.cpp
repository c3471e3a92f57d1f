/*
 * Builds the one table of options a request can take, together with the lookups over it. Each row
 * gives the option's name, the Request member it fills (a text, a flag, or for analyse a
 * topology's index), the commands that take it and those that require it, the faces that show it
 * (the command line, batch, the Python module, the page), and its help. Several groups are
 * generated from other tables: topologies, outputs, chip packages and preference rules. Help texts
 * print limits and defaults from the same constants the checks use. every_row joins the groups
 * once, on the first call of request_options, and every lookup below reads that table.
 */
#include "padtool/request/option_table.hpp"

#include <algorithm>
#include <array>

#include "padtool/diagnosis/fitted_parasitics.hpp"
#include "padtool/outputs/output_table.hpp"
#include "padtool/pads/splitter_design.hpp"
#include "padtool/pads/topology_table.hpp"
#include "padtool/parts/e_series.hpp"
#include "padtool/parts/monte_carlo.hpp"
#include "padtool/parts/standard_value_search.hpp"
#include "padtool/parts/tolerance_draw.hpp"
#include "padtool/parts/value_preference.hpp"
#include "padtool/request/band_arguments.hpp"
#include "padtool/rf/chip_package.hpp"
#include "padtool/rf/frequency_grid.hpp"
#include "padtool/rf/sweep_summary.hpp"
#include "padtool/steps/step_plan.hpp"
#include "padtool/text/number_text.hpp"
#include "padtool/text/spoken_list.hpp"
#include "state/value_limits.hpp"

namespace padtool {

namespace {

// Every command but step; the step attenuator's shared rows use kEveryAndStep instead.
constexpr CommandSet kEvery{.design = true, .analyse = true, .splitter = true, .diagnose = true};
// Splitter is left out because its ports take --impedance rather than --source and --load.
constexpr CommandSet kTerminations{.design = true, .analyse = true, .step = true, .diagnose = true};
// As a `required` set, kDesignOnly lets a row be taken by diagnose while only design demands it.
constexpr CommandSet kDesignOnly{.design = true};
// The pad as built, for diagnose: as analyse takes it (its values) or as design makes it.
constexpr CommandSet kGivenNetwork{.analyse = true, .diagnose = true};
// Design and diagnose take these rows; a row's separate `required` set decides which of them must
// have it.
constexpr CommandSet kDesigned{.design = true, .diagnose = true};
// Rows that steer the standard-value search: every command that picks values, with step left out.
constexpr CommandSet kStandardValues{.design = true, .splitter = true, .diagnose = true};
// Rows of diagnose alone: the measurement and what is fitted beside the resistances.
constexpr CommandSet kDiagnoseOnly{.diagnose = true};
// Rows of splitter alone: its port impedance and its number of ways.
constexpr CommandSet kSplitterOnly{.splitter = true};
// Rows of step alone: its bits and its switches' parasitics.
constexpr CommandSet kStepOnly{.step = true};
// Every command's options that a step attenuator's sections take as well.
constexpr CommandSet kEveryAndStep{
    .design = true, .analyse = true, .splitter = true, .step = true, .diagnose = true};

// Each FaceSet says on which interfaces a row is offered.
constexpr FaceSet kEveryFace{.cli = true, .batch = true, .python = true, .page = true};
// What writes files: the command line, and the page, which hands them over.
constexpr FaceSet kFileFaces{.cli = true, .page = true};
// A step attenuator's own: the command line and a batch (the Python module and the page have
// no step attenuator yet).
constexpr FaceSet kStepFaces{.cli = true, .batch = true};
// A request's own, with no command-line option.
constexpr FaceSet kRequestFaces{.batch = true, .python = true, .page = true};

// The member `field` (for example &Topology::key) of each topology that can be designed, in table
// order. design_rows uses it for --pad's choices.
std::vector<std::string> designable(std::string_view Topology::*field) {
  std::vector<std::string> out;
  for (const Topology* t : topologies())
    if (t->design)
      out.emplace_back(t->*field);
  return out;
}

// Every chip package's name, then kIdealPackage last, as --package's choices.
std::vector<std::string> package_names() {
  std::vector<std::string> names;
  for (const ChipPackage& package : chip_packages())
    names.emplace_back(package.name);
  names.emplace_back(kIdealPackage);
  return names;
}

// The preference rules' names in their table's order, as --prefer's choices.
std::vector<std::string> preference_words() {
  std::vector<std::string> names;
  for (const PreferenceRule& rule : preference_rules())
    names.emplace_back(rule.name);
  return names;
}

// The field's value in a request nobody has filled in: the default is the request's own.
std::string request_default(std::string Request::*field) {
  // A value-initialised Request supplies the text, so a row's shown default cannot drift from
  // Request's member initialiser.
  return Request{}.*field;
}

// Source and load, or a splitter's ports.
std::vector<RequestOption> termination_rows() {
  // The bound is printed from padcalc::kLowestTermination itself, not a copied figure, so the help
  // follows the calculator's limit.
  const std::string least = " (at least " + limit_text(padcalc::kLowestTermination) + ")";
  return {
      {.name = "source",
       .text = &Request::source,
       .unit = "ohm",
       .commands = kTerminations,
       .required = kTerminations,
       .metavar = "OHMS",
       .help = "Source resistance, ohms" + least,
       .group = OptionGroup::kTerminations,
       .changes_parts = true,
       .faces = kEveryFace},
      {.name = "load",
       .text = &Request::load,
       .unit = "ohm",
       .commands = kTerminations,
       .required = kTerminations,
       .metavar = "OHMS",
       .help = "Load resistance, ohms" + least,
       .group = OptionGroup::kTerminations,
       .changes_parts = true,
       .faces = kEveryFace},
  };
}

// analyse: an option per entry of the topology table, taking the values it holds.
std::vector<RequestOption> network_rows() {
  // One row per topology, in table order and named by its key. `.network = i` records the
  // topology's index rather than a Request member, and no row is required, so analyse accepts any
  // one of them.
  std::vector<RequestOption> rows;
  for (std::size_t i = 0; i < topologies().size(); ++i) {
    const Topology& topology = *topologies()[i];
    std::string places;
    // The first place adds no separator and each later one adds ', ', so three parts read 'A, B,
    // C'.
    for (const Part& part : topology.parts)
      places += (places.empty() ? "" : ", ") + std::string(part.place);
    rows.push_back({.name = std::string(topology.key),
                    .network = i,
                    .kind = ValueKind::kNumbers,
                    .unit = "ohm",
                    .commands = kGivenNetwork,
                    .metavar = part_list(topology),
                    .help = std::string(topology.name) + " network " + part_list(topology) + " (" +
                            places + ")",
                    .group = OptionGroup::kDesign,
                    .changes_parts = true,
                    .faces = kEveryFace});
  }
  return rows;
}

std::vector<RequestOption> splitter_rows() {
  // Same bound as the terminations; --ways quotes kFewestWays and kMostWays the same way.
  const std::string least = " (at least " + limit_text(padcalc::kLowestTermination) + ")";
  return {
      {.name = "impedance",
       .text = &Request::impedance,
       .unit = "ohm",
       .commands = kSplitterOnly,
       .required = kSplitterOnly,
       .metavar = "OHMS",
       .help = "Resistance of every port, ohms" + least,
       .group = OptionGroup::kTerminations,
       .changes_parts = true,
       .faces = kEveryFace},
      {.name = "ways",
       .text = &Request::ways,
       .commands = kSplitterOnly,
       .required = kSplitterOnly,
       .metavar = "N",
       .help = "Outputs, " + std::to_string(kFewestWays) + " to " + std::to_string(kMostWays),
       .group = OptionGroup::kDesign,
       .changes_parts = true,
       .faces = kEveryFace},
  };
}

// --pad's choices are every designable topology's key, then kAllPads; the same list is spoken in
// the help.
std::vector<RequestOption> design_rows() {
  std::vector<std::string> pads = designable(&Topology::key);
  pads.emplace_back(kAllPads);
  // --loss is taken by design and diagnose but required only by design. 'min' is its one word
  // choice, beside a number or a FROM:TO:STEP range. --legs offers '1' and kMostLegParts, and
  // --prefer defaults to the balanced rule's name.
  return {
      {.name = "loss",
       .text = &Request::loss,
       .kind = ValueKind::kRange,
       .unit = "dB",
       .choices = {"min"},
       .commands = kDesigned,
       .required = kDesignOnly,
       .metavar = "DB",
       .help = "Attenuation in dB (" + limit_text(padcalc::kLowestAttenuation) + " to " +
               limit_text(padcalc::kHighestAttenuation) +
               "), 'min' for the minimum-loss pad, or FROM:TO:STEP for a sweep",
       .group = OptionGroup::kDesign,
       .changes_parts = true,
       .faces = kEveryFace},
      {.name = "series",
       .text = &Request::series,
       .kind = ValueKind::kWord,
       .choices = e_series_names(),
       .commands = CommandSet{.design = true, .splitter = true, .step = true, .diagnose = true},
       .metavar = "SERIES",
       .help = "Choose standard values from " + spoken_list(e_series_names(), " or "),
       .group = OptionGroup::kStandard,
       .changes_parts = true,
       .faces = kEveryFace},
      {.name = "legs",
       .text = &Request::legs,
       .kind = ValueKind::kWord,
       .choices = {"1", std::to_string(kMostLegParts)},
       .commands = kStandardValues,
       .default_text = request_default(&Request::legs),
       .help_shows_default = true,
       .help_lists_choices = true,
       .metavar = "N",
       .help = "Standard parts per resistor: 1, or 2 in series or in parallel (with --series)",
       .group = OptionGroup::kStandard,
       .changes_parts = true,
       .faces = kEveryFace},
      {.name = "prefer",
       .text = &Request::prefer,
       .kind = ValueKind::kWord,
       .choices = preference_words(),
       .commands = kStandardValues,
       .default_text = std::string(preference_rule(Preference::kBalanced).name),
       .metavar = "WHAT",
       .help = "What standard values trade when none give both exactly (with --series): " +
               preference_names() +
               " (default balanced: symmetric between equal terminations, each port's "
               "reflection |G| worth 2 dB of attenuation error)",
       .group = OptionGroup::kStandard,
       .changes_parts = true,
       .faces = kEveryFace},
      {.name = "optimise",
       .aliases = {"optimize"},
       .text = &Request::optimise,
       .kind = ValueKind::kWord,
       .choices = {kOptimiseBand},
       .commands = kDesignOnly,
       .help_lists_choices = true,
       .metavar = "WHAT",
       .help = "band: build each pad flattest to the top of --freq, choosing each "
               "resistor's size from --package, its value from --series (two steps either "
               "way) and, with --legs 2, one part or two; shown beside the plain build",
       .group = OptionGroup::kDesign,
       .changes_parts = true,
       .faces = kEveryFace},
      {.name = "compensate",
       .flag = &Request::compensate,
       .kind = ValueKind::kFlag,
       .commands = kDesignOnly,
       .help = "With --optimise band: the best build may also take one capacitor of the "
               "E12 series (0.1 pF to 10 pF) across one of its parts, kept only where it "
               "widens the band",
       .group = OptionGroup::kDesign,
       .changes_parts = true,
       .faces = kEveryFace},
      {.name = "pad",
       .text = &Request::pad,
       .kind = ValueKind::kWords,
       .choices = pads,
       .commands = CommandSet{.design = true, .step = true, .diagnose = true},
       .default_text = request_default(&Request::pad),
       .help_shows_default = true,
       .metavar = "PADS",
       .help = "Which pads, separated by commas: " + spoken_list(pads, " or ") +
               " (every pad that can be designed between source and load)",
       .group = OptionGroup::kDesign,
       .changes_parts = true,
       .faces = kEveryFace},
      {.name = "match",
       .text = &Request::match,
       .kind = ValueKind::kWord,
       .choices = {"source", "load"},
       .commands = kDesigned,
       .default_text = request_default(&Request::match),
       .help_shows_default = true,
       .help_lists_choices = true,
       .metavar = "SIDE",
       .help = "The side an L pad matches at a loss other than 'min': source (its series "
               "resistor there) or load",
       .group = OptionGroup::kDesign,
       .changes_parts = true,
       .faces = kEveryFace},
  };
}

// Options of every command: the format, power, tolerance and the check. The Python module
// asks for a format beside the request, not in it.
// step: the sections and their switches (steps/step_plan.hpp).
std::vector<RequestOption> step_rows() {
  // --bits is required by step and by nothing else. All three rows show only on the command line
  // and in batch. --switch-coff, unlike --switch-ron, does not mark changes_parts.
  return {
      {.name = "bits",
       .text = &Request::bits,
       .kind = ValueKind::kNumbers,
       .unit = "dB",
       .commands = kStepOnly,
       .required = kStepOnly,
       .metavar = "DB,DB,...",
       .help = "The sections' steps in dB, in the order they are cascaded (at most " +
               std::to_string(kMostSteps) + "); --pad names one pad for all or one each",
       .group = OptionGroup::kDesign,
       .changes_parts = true,
       .faces = kStepFaces},
      {.name = "switch-ron",
       .text = &Request::switch_ron,
       .unit = "ohm",
       .commands = kStepOnly,
       .metavar = "OHMS",
       .help = "Each switch's on-resistance in its path, ohms, designed around (none: ideal "
               "switches)",
       .group = OptionGroup::kDesign,
       .changes_parts = true,
       .faces = kStepFaces},
      {.name = "switch-coff",
       .text = &Request::switch_coff,
       .unit = "F",
       .commands = kStepOnly,
       .metavar = "FARAD",
       .help = "Each switch's off-capacitance across its open contact (0.1pF; none: ideal "
               "switches)",
       .group = OptionGroup::kDesign,
       .faces = kStepFaces},
  };
}

// --format's faces leave out the Python module, and its default is the first format name. --power
// also reaches step (kEveryAndStep), while --rating, --tolerance and the Monte Carlo rows take
// kEvery, so step takes a power but no rating. The trial and seed defaults print kDefaultTrials
// and kDefaultSeed.
std::vector<RequestOption> build_rows() {
  return {
      {.name = "format",
       .text = &Request::format,
       .kind = ValueKind::kWord,
       .choices = format_names(),
       .commands = kEveryAndStep,
       .default_text = format_names().front(),
       .help_shows_default = true,
       .help_lists_choices = true,
       .metavar = "FORMAT",
       .help = "Output: " + spoken_list(format_names(), " or "),
       .group = OptionGroup::kOutput,
       .faces = {.cli = true, .batch = true, .page = true}},
      {.name = "power",
       .text = &Request::power,
       .unit = "W",
       .commands = kEveryAndStep,
       .metavar = "POWER",
       .help = "Power entering the pad: watts (0.5, 0.5W, 500mW) or dBm (27dBm)",
       .group = OptionGroup::kPower,
       .faces = kEveryFace},
      {.name = "rating",
       .text = &Request::rating,
       .unit = "W",
       .commands = kEvery,
       .metavar = "POWER",
       .help = "Power rating of each resistor (0.25, 250mW)",
       .group = OptionGroup::kPower,
       .faces = kEveryFace},
      {.name = "tolerance",
       .text = &Request::tolerance,
       .unit = "%",
       .commands = kEvery,
       .metavar = "PCT",
       .help = "Resistor tolerance in percent: worst-case corners and a Monte Carlo",
       .group = OptionGroup::kTolerance,
       .faces = kEveryFace},
      {.name = "min-return-loss",
       .text = &Request::min_return_loss,
       .unit = "dB",
       .commands = kEvery,
       .metavar = "DB",
       .help = "Lowest return loss a port may have, dB: standard values keep it where the "
               "design is matched, and --check fails a pad below it",
       .group = OptionGroup::kStandard,
       .changes_parts = true,
       .faces = kEveryFace},
      {.name = "check",
       .flag = &Request::check,
       .kind = ValueKind::kFlag,
       .commands = kEvery,
       .help = "Exit with status 1 when a resistor is over its rating or too hot at the "
               "--ambient, the loss lies below the minimum or a stated limit fails (and say "
               "what would pass)",
       .group = OptionGroup::kOutput,
       .faces = kEveryFace},
      {.name = "distribution",
       .text = &Request::distribution,
       .kind = ValueKind::kWord,
       .choices = {std::string(distribution_name(Distribution::kUniform)),
                   std::string(distribution_name(Distribution::kNormal))},
       .commands = kEvery,
       .default_text = std::string(distribution_name(Distribution::kUniform)),
       .metavar = "DIST",
       .help = "How the Monte Carlo draws each resistor within the tolerance: uniform (the "
               "default) or normal (the tolerance at 3 sigma, truncated there)",
       .group = OptionGroup::kTolerance,
       .faces = kEveryFace},
      {.name = "trials",
       .text = &Request::trials,
       .commands = kEvery,
       .default_text = std::to_string(kDefaultTrials),
       .help_shows_default = true,
       .metavar = "N",
       .help = "Monte Carlo trials",
       .group = OptionGroup::kTolerance,
       .faces = kEveryFace},
      {.name = "seed",
       .text = &Request::seed,
       .commands = kEvery,
       .default_text = std::to_string(kDefaultSeed),
       .help_shows_default = true,
       .metavar = "S",
       .help = "Monte Carlo seed",
       .group = OptionGroup::kTolerance,
       .faces = kEveryFace},
  };
}

// The heat at the working temperature (thermal_arguments.hpp).
std::vector<RequestOption> thermal_rows() {
  // The --rth help lists 'NAME VALUE' pairs joined by ', ', only for packages that carry a thermal
  // resistance; the others fall under the rated-rise text.
  std::string rth;
  for (const ChipPackage& package : chip_packages())
    if (package.rth_kelvin_per_watt)
      rth += (rth.empty() ? "" : ", ") + std::string(package.name) + " " +
             short_number(*package.rth_kelvin_per_watt);
  // --derating's and --duty's defaults are typed twice, in default_text and again in their help,
  // so changing one default means changing both texts.
  return {
      {.name = "ambient",
       .text = &Request::ambient,
       .unit = "C",
       .commands = kEvery,
       .metavar = "TEMP",
       .help = "Ambient temperature, \u00b0C (85, 85C): each resistor's rating derated there, "
               "its film temperature and headroom, and the largest input power each way "
               "(needs --rating or --package)",
       .group = OptionGroup::kHeat,
       .faces = kEveryFace},
      {.name = "derating",
       .text = &Request::derating,
       .kind = ValueKind::kRange,
       .unit = "C",
       .commands = kEvery,
       .default_text = "70:155",
       .metavar = "KNEE:MAX",
       .help = "Full rating up to KNEE \u00b0C, falling linearly to none at MAX, the hottest "
               "the film may run (default 70:155)",
       .group = OptionGroup::kHeat,
       .faces = kEveryFace},
      {.name = "rth",
       .text = &Request::rth,
       .unit = "K/W",
       .commands = kEvery,
       .metavar = "K/W",
       .help = "Thermal resistance from each part's film to the ambient, K/W. Typical "
               "figures by package (" +
               rth + "; else a " + short_number(kTypicalRatedRise) +
               " K rise at the rating) depend on the board: copper area and airflow",
       .group = OptionGroup::kHeat,
       .faces = kEveryFace},
      {.name = "duty",
       .text = &Request::duty,
       .unit = "%",
       .commands = kEvery,
       .default_text = "100",
       .metavar = "PCT",
       .help = "Duty cycle of pulsed power, percent: the average heats the parts, --power "
               "is the peak (default 100)",
       .group = OptionGroup::kHeat,
       .faces = kEveryFace},
      {.name = "reverse",
       .flag = &Request::reverse,
       .kind = ValueKind::kFlag,
       .commands = kEvery,
       .help = "Give the resistors' heat for power entering at the load side (the largest "
               "input power is given both ways)",
       .group = OptionGroup::kHeat,
       .faces = kEveryFace},
  };
}

// Every file output of the output table, an option that takes its FILE: the command line writes
// the files, the page hands them over.
std::vector<RequestOption> file_rows() {
  // Only outputs placed in files become rows, each with kind kFile. An output's step_files flag
  // decides whether step takes it too. Every file row is shown only on the command line and the
  // page.
  std::vector<RequestOption> rows;
  for (const Output& output : outputs())
    if (output.place == OutputPlace::kFile)
      rows.push_back({.name = std::string(output.name),
                      .file = true,
                      .kind = ValueKind::kFile,
                      .commands = output.step_files ? kEveryAndStep : kEvery,
                      .metavar = "FILE",
                      .help = std::string(output.help),
                      .group = OptionGroup::kFiles,
                      .faces = kFileFaces});
  return rows;
}

// The frequency response (rf_arguments.hpp).
std::vector<RequestOption> response_rows() {
  // The --flatness default is kDefaultFlatnessDb's limits joined by bare commas, the form
  // --flatness itself takes; it serves as both default_text and help text.
  std::string flatness;
  for (const Extended db : kDefaultFlatnessDb)
    flatness += (flatness.empty() ? "" : ",") + short_number(db);
  // The --points bounds and default, and the --return-loss-limit default, are printed from the rf
  // constants. --package's default is kIdealPackage, matching the last entry of package_names. The
  // Touchstone rows share kFileFaces with the file rows.
  return {
      {.name = "freq",
       .text = &Request::freq,
       .kind = ValueKind::kRange,
       .unit = "Hz",
       .commands = kEveryAndStep,
       .metavar = "START:STOP",
       .help = "Sweep the built pads from START to STOP (Hz, kHz, MHz, GHz): S-parameters, "
               "attenuation, return losses, VSWR and phase",
       .group = OptionGroup::kRf,
       .faces = kEveryFace},
      {.name = "points",
       .text = &Request::points,
       .commands = kEveryAndStep,
       .default_text = std::to_string(kDefaultFrequencyPoints),
       .metavar = "N",
       .help = "Frequencies of the sweep, " + std::to_string(kFewestFrequencyPoints) + " to " +
               std::to_string(kMostFrequencyPoints) + " (default " +
               std::to_string(kDefaultFrequencyPoints) + ", spaced logarithmically)",
       .group = OptionGroup::kRf,
       .faces = kEveryFace},
      {.name = "linear",
       .flag = &Request::linear,
       .kind = ValueKind::kFlag,
       .commands = kEveryAndStep,
       .help = "Space the sweep's frequencies linearly",
       .group = OptionGroup::kRf,
       .faces = kEveryFace},
      {.name = "package",
       .text = &Request::package,
       .kind = ValueKind::kWords,
       .choices = package_names(),
       .commands = kEveryAndStep,
       .default_text = std::string(kIdealPackage),
       .metavar = "SIZE",
       .help = "Chip resistor size for typical parasitics and the usual rating: " +
               chip_package_names() +
               " (default ideal). Typical figures of thick-film parts; they depend on "
               "the layout, and measured values belong in --parasitics. Built for a band, "
               "a list to choose among, the first for the plain build: 0402,0603",
       .group = OptionGroup::kRf,
       .changes_parts = true,
       .faces = kEveryFace},
      {.name = "parasitics",
       .text = &Request::parasitics,
       .kind = ValueKind::kText,
       .commands = kEveryAndStep,
       .metavar = "L=..,C=..",
       .help = "Each resistor's series inductance and parallel capacitance, as measured: "
               "L=0.5nH,C=0.05pF (H, mH, uH, nH, pH; F, nF, pF, fF); a value left out keeps "
               "the package's",
       .group = OptionGroup::kRf,
       .faces = kEveryFace},
      {.name = "flatness",
       .text = &Request::flatness,
       .kind = ValueKind::kNumbers,
       .unit = "dB",
       .commands = kEvery,
       .default_text = flatness,
       .metavar = "DB,DB",
       .help = "Limits in dB the attenuation must stay within of its DC value for the "
               "summary's flat bands (default " +
               flatness + ")",
       .group = OptionGroup::kRf,
       .faces = kEveryFace},
      {.name = "return-loss-limit",
       .text = &Request::return_loss_limit,
       .unit = "dB",
       .commands = kEvery,
       .default_text = short_number(kDefaultReturnLossLimitDb),
       .metavar = "DB",
       .help = "Return loss both ports must keep within a flat band, dB (default " +
               short_number(kDefaultReturnLossLimitDb) + ")",
       .group = OptionGroup::kRf,
       .faces = kEveryFace},
      {.name = "touchstone-version",
       .text = &Request::touchstone_version,
       .kind = ValueKind::kWord,
       .choices = {"1", "2"},
       .commands = kEveryAndStep,
       .metavar = "1|2",
       .help = "The Touchstone file's version: 2 (2.0, each port with its own reference) or "
               "1 (1.1, which every reader takes: every port referred to --reference)",
       .group = OptionGroup::kFiles,
       .faces = kFileFaces},
      {.name = "reference",
       .text = &Request::reference,
       .unit = "ohm",
       .commands = kEveryAndStep,
       .metavar = "OHMS",
       .help = "With --touchstone-version 1, the one reference resistance of every port "
               "(default the source's); the pad is renormalised to it",
       .group = OptionGroup::kFiles,
       .faces = kFileFaces},
  };
}

// diagnose: the measurement (the command line's file, read into the request) and what is
// fitted beside the resistances.
std::vector<RequestOption> diagnose_rows() {
  // --measurement is required by diagnose and offered only on the request faces. --fit-parasitics
  // has the single choice kEffectiveInductance.
  return {
      {.name = "measurement",
       .text = &Request::measurement,
       .kind = ValueKind::kText,
       .commands = kDiagnoseOnly,
       .required = kDiagnoseOnly,
       .metavar = "TOUCHSTONE",
       .help = "The built pad's measured two-port: the text of its Touchstone file (1.0, 1.1 "
               "or 2.0; a one-path analyser's S11 and S21 will do)",
       .group = OptionGroup::kRequest,
       .faces = kRequestFaces},
      {.name = "fit-parasitics",
       .text = &Request::fit_parasitics,
       .kind = ValueKind::kWords,
       .choices = {std::string(kEffectiveInductance)},
       .commands = kDiagnoseOnly,
       .help_lists_choices = true,
       .metavar = "WHAT",
       .help = "L: fit each part's effective inductance L - R^2 C beside its resistance, all "
               "that a measurement tells of its parasitics below the band where w^2 terms show",
       .group = OptionGroup::kRf,
       .faces = kEveryFace},
  };
}

// A request's own, with no command-line option: a script hands over its frequencies, or takes
// every trial's figures.
std::vector<RequestOption> request_rows() {
  // Both rows are offered only on the request faces, yet kEvery lets every command but step take
  // them.
  return {
      {.name = "frequencies",
       .text = &Request::frequencies,
       .kind = ValueKind::kNumbers,
       .unit = "Hz",
       .commands = kEvery,
       .metavar = "F,F",
       .help = "The sweep's frequencies one by one, in place of --freq: hertz or texts with "
               "units (1e6, 2.5MHz), as a list or a text with commas",
       .group = OptionGroup::kRequest,
       .faces = kRequestFaces},
      {.name = "every-trial",
       .flag = &Request::every_trial,
       .kind = ValueKind::kFlag,
       .commands = kEvery,
       .help = "Each Monte Carlo trial's figures in the report beside their percentiles "
               "(with --tolerance)",
       .group = OptionGroup::kRequest,
       .faces = kRequestFaces},
  };
}

// Joins the groups in this order, which fixes the order of request_options and of
// find_request_option's search.
std::vector<RequestOption> every_row() {
  std::vector<RequestOption> rows;
  // Each group function builds a fresh vector; its rows are moved out one by one.
  for (std::vector<RequestOption> (*part)() :
       {termination_rows, network_rows, splitter_rows, design_rows, step_rows, build_rows,
        thermal_rows, file_rows, response_rows, diagnose_rows, request_rows})
    for (RequestOption& row : part())
      rows.push_back(std::move(row));
  return rows;
}

// The commands in the order request_commands hands them out.
constexpr std::array<Command, 5> kCommands{Command::kDesign, Command::kAnalyse, Command::kSplitter,
                                           Command::kStep, Command::kDiagnose};

// Each group's enum value with a key and a heading, in the order option_groups lists them; the ten
// entries cover every group the rows above use.
constexpr std::array<OptionGroupName, 10> kGroups{{
    {OptionGroup::kTerminations, "terminations", "Terminations"},
    {OptionGroup::kDesign, "design", "Design"},
    {OptionGroup::kStandard, "standard", "Standard values"},
    {OptionGroup::kPower, "power", "Power"},
    {OptionGroup::kHeat, "heat", "Heat"},
    {OptionGroup::kTolerance, "tolerance", "Tolerance"},
    {OptionGroup::kRf, "rf", "Frequency response"},
    {OptionGroup::kFiles, "files", "Files"},
    {OptionGroup::kOutput, "output", "Output"},
    {OptionGroup::kRequest, "request", "A request's own"},
}};

}  // namespace

// A function-local static is initialised once, even under concurrent first calls, and lives to the
// program's end. The span returned and any row pointer taken from it therefore stay valid.
std::span<const RequestOption> request_options() {
  static const std::vector<RequestOption> rows = every_row();
  return rows;
}

// Linear search in table order by name or any alias; 'optimize', for example, finds the optimise
// row. The first match wins and nullptr means no row.
const RequestOption* find_request_option(std::string_view name) {
  for (const RequestOption& row : request_options())
    if (row.name == name ||
        std::find(row.aliases.begin(), row.aliases.end(), name) != row.aliases.end())
      return &row;
  return nullptr;
}

// Reads the flag of `command` in the set. Design is answered after the switch, so a value outside
// the listed cases also reads the design flag.
bool takes(const CommandSet& commands, Command command) {
  switch (command) {
    case Command::kAnalyse:
      return commands.analyse;
    case Command::kSplitter:
      return commands.splitter;
    case Command::kStep:
      return commands.step;
    case Command::kDiagnose:
      return commands.diagnose;
    case Command::kDesign:
      break;
  }
  return commands.design;
}

// The five commands of kCommands, in its order.
std::span<const Command> request_commands() {
  return kCommands;
}

// The ten groups of kGroups, in its order.
std::span<const OptionGroupName> option_groups() {
  return kGroups;
}

// The word each ValueKind is known by. kNumber, like any value outside the listed cases, falls
// through to 'number'.
std::string_view value_kind_name(ValueKind kind) {
  switch (kind) {
    case ValueKind::kWord:
      return "word";
    case ValueKind::kWords:
      return "words";
    case ValueKind::kNumbers:
      return "numbers";
    case ValueKind::kRange:
      return "range";
    case ValueKind::kFile:
      return "file";
    case ValueKind::kFlag:
      return "flag";
    case ValueKind::kText:
      return "text";
    case ValueKind::kNumber:
      break;
  }
  return "number";
}

}  // namespace padtool

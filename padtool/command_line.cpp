/*
 * Reads the arguments of the design and analyse commands. CLI11 only matches them into plain
 * strings in Texts. padtool's own checks then convert and range-check those strings into a
 * DesignRequest or an AnalyseRequest, throwing a BadArgument whose text becomes the one-line
 * error. Both subcommands bind the same Texts, so the options they share fill the same strings.
 * design->parsed() decides which request is built.
 */
#include "padtool/command_line.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace padtool {

namespace {

// A mistake in the arguments; its text becomes the one-line error.
struct BadArgument : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The argument texts as typed; they are read and checked after CLI11 has matched them.
struct Texts {
  // "both" is one of the three words the --pad check admits.
  std::string source, load, loss, series, pad = "both";
  // analyse refuses a run where both or neither of these are given.
  std::string t_values, pi_values;
  // Trials and seed keep their defaults as text so that count() checks them the same way whether
  // typed or not. An empty power, rating, tolerance or spice means not given.
  std::string format = "table", power, rating, tolerance, trials = "10000", seed = "1", spice;
};

constexpr Extended kLargestResistance = 1e12L;    // ohms, source, load and given resistors
constexpr Extended kSmallestResistor = 0.00001L;  // ohms, as the calculator accepts a typed one
constexpr Extended kLargestPower = 1e9L;          // watts
constexpr std::uint64_t kMostTrials = 1000000;

std::string quoted(const std::string& text) {
  return "'" + text + "'";
}

// Reads any number with no range check; text such as "abc" gives "--x: 'abc' is not a number".
Extended number(const char* option, const std::string& text) {
  const auto value = read_number(text);
  if (!value)
    throw BadArgument(std::string(option) + ": " + quoted(text) + " is not a number");
  return *value;
}

// A source or load resistance: at least 1 ohm, as the calculator takes them.
Real port_resistance(const char* option, const std::string& text) {
  // The bounds are compared with the value as stored in Real: "0.5" is refused as below 1 ohm,
  // while "1" and "1e12" pass.
  const Real value = Real(number(option, text));
  if (value < Real(1.0L))
    throw BadArgument(std::string(option) + ": " + text + " is below the smallest value, 1 ohm");
  if (value > kLargestResistance)
    throw BadArgument(std::string(option) + ": " + text + " is above the largest value, 1e12 ohm");
  return value;
}

// Both ends are inclusive and compared after conversion to Real, so 0.001 and 80 are accepted.
bool within_loss_range(Extended db) {
  const Real stored = Real(db);
  return stored >= Real(0.001L) && stored <= Real(80.0L);
}

LossRequest loss(const std::string& text, bool spice) {
  const auto request = read_loss(text);
  if (!request)
    throw BadArgument("--loss: " + quoted(text) + " is neither dB, 'min' nor FROM:TO:STEP");
  if (const auto* fixed = std::get_if<FixedLoss>(&*request)) {
    if (!within_loss_range(fixed->db))
      throw BadArgument("--loss: " + text + " dB lies outside 0.001 to 80 dB");
  }
  if (const auto* sweep = std::get_if<LossSweep>(&*request)) {
    if (!within_loss_range(sweep->from_db) || !within_loss_range(sweep->to_db))
      throw BadArgument("--loss: the sweep " + text + " leaves 0.001 to 80 dB");
    // !(step > 0) also refuses a NaN step.
    if (!(sweep->step_db > 0.0L) || sweep->from_db > sweep->to_db)
      throw BadArgument("--loss: a sweep FROM:TO:STEP needs FROM <= TO and STEP > 0");
    // The step count is the span over the step: 10:20:0.5 gives 20, accepted, while 0.001:80:0.001
    // gives about 79999, refused.
    if ((sweep->to_db - sweep->from_db) / sweep->step_db > 10000.0L)
      throw BadArgument("--loss: the sweep " + text + " has more than 10001 steps");
    // This is reached only by a sweep that passed the checks above, so a fixed loss or "min" with
    // --spice is accepted.
    if (spice)
      throw BadArgument("--spice: a netlist needs one attenuation, not a sweep");
  }
  return *request;
}

Extended watts(const char* option, const std::string& text) {
  const auto value = read_power_watts(text);
  if (!value)
    throw BadArgument(std::string(option) + ": " + quoted(text) +
                      " is not a power (watts, mW or dBm)");
  // !(value > 0) refuses zero, negatives and NaN; "27dBm" reads as about 0.5 W and passes.
  if (!(*value > 0.0L) || *value > kLargestPower)
    throw BadArgument(std::string(option) + ": " + text + " lies outside 0 to 1e9 W");
  return *value;
}

std::uint64_t count(const char* option, const std::string& text, std::uint64_t lowest,
                    std::uint64_t highest) {
  std::uint64_t value = 0;
  // from_chars takes no sign or spaces. The end check refuses trailing text such as "12x", and an
  // overflow returns an error code, so every case reaches the same message.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
    throw BadArgument(std::string(option) + ": " + quoted(text) + " is not a whole number from " +
                      std::to_string(lowest) + " to " + std::to_string(highest));
  return value;
}

BuildOptions build_options(const Texts& t) {
  BuildOptions build;
  // CLI11's IsMember check has already limited the format to these three words.
  build.format = t.format == "json"  ? OutputFormat::kJson
                 : t.format == "csv" ? OutputFormat::kCsv
                                     : OutputFormat::kTable;
  if (!t.power.empty())
    build.power_watts = watts("--power", t.power);
  if (!t.rating.empty())
    build.rating_watts = watts("--rating", t.rating);
  if (!t.tolerance.empty()) {
    const Extended percent = number("--tolerance", t.tolerance);
    // The percent is stored as a fraction: 5 becomes 0.05; 0 is refused, and 50 is the largest
    // accepted.
    if (!(percent > 0.0L) || percent > 50.0L)
      throw BadArgument("--tolerance: " + t.tolerance + " % lies outside 0 to 50 %");
    build.tolerance = percent / 100.0L;
  }
  build.trials = count("--trials", t.trials, 1, kMostTrials);
  // Every 64-bit value, 0 included, is a valid seed.
  build.seed = count("--seed", t.seed, 0, UINT64_MAX);
  if (!t.spice.empty())
    build.spice_path = t.spice;
  return build;
}

DesignRequest design_request(const Texts& t) {
  DesignRequest request;
  // The checks run in this order, so a bad --source is reported before a bad --loss.
  request.source = port_resistance("--source", t.source);
  request.load = port_resistance("--load", t.load);
  request.loss = loss(t.loss, !t.spice.empty());
  // Any other word, which after CLI11's check can only be "both", designs both pads.
  request.pads = t.pad == "t" ? PadChoice::kT : t.pad == "pi" ? PadChoice::kPi : PadChoice::kBoth;
  if (!t.series.empty()) {
    request.series = e_series_from_name(t.series);
    if (!request.series)
      throw BadArgument("--series: " + quoted(t.series) +
                        " is none of E6, E12, E24, E48, E96, E192");
  }
  request.build = build_options(t);
  return request;
}

AnalyseRequest analyse_request(const Texts& t) {
  AnalyseRequest request;
  request.network.source = port_resistance("--source", t.source);
  request.network.load = port_resistance("--load", t.load);
  // Equal emptiness means both lists were given or neither was.
  if (t.t_values.empty() == t.pi_values.empty())
    throw BadArgument("analyse needs exactly one of --t R1,R2,R3 and --pi RA,RB,RC");
  const bool is_t = !t.t_values.empty();
  const char* option = is_t ? "--t" : "--pi";
  const std::string& text = is_t ? t.t_values : t.pi_values;
  const auto values = read_three_values(text);
  if (!values)
    throw BadArgument(std::string(option) + ": " + quoted(text) +
                      " is not three numbers separated by commas");
  request.network.topology = is_t ? Topology::kT : Topology::kPi;
  const auto& names = resistor_names(request.network.topology);
  // Each resistor is checked against 0.00001 to 1e12 ohm as stored, and the message names it with
  // the topology's own resistor name.
  for (int i = 0; i < 3; ++i) {
    const Real value = Real(values->at(static_cast<std::size_t>(i)));
    if (value < Real(kSmallestResistor) || value > kLargestResistance)
      throw BadArgument(std::string(option) + ": " + std::string(names[i]) +
                        " lies outside 0.00001 to 1e12 ohm");
    request.network.resistors[i] = value;
  }
  request.build = build_options(t);
  return request;
}

// Both subcommands bind the same Texts fields, which is sound because only one subcommand matches
// per run.
void add_build_options(CLI::App& command, Texts& t) {
  // capture_default_str shows "table" as the default in help.
  command.add_option("--format", t.format, "Output: table, json or csv")
      ->type_name("FORMAT")
      ->check(CLI::IsMember({"table", "json", "csv"}))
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
  command.add_option("--trials", t.trials, "Monte Carlo trials")
      ->type_name("N")
      ->capture_default_str();
  command.add_option("--seed", t.seed, "Monte Carlo seed")->type_name("S")->capture_default_str();
  command
      .add_option("--spice", t.spice,
                  "Write a SPICE netlist of the built pads, with an operating point, to FILE")
      ->type_name("FILE");
}

// CLI11 messages may span lines: "a\nb\n" becomes "a b", so the error stays one line.
std::string one_line(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r')
      c = ' ';
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

}  // namespace

CommandLine read_command_line(std::span<const std::string> args, std::ostream& out,
                              std::ostream& err) {
  Texts t;
  CLI::App app(
      "Resistive pads built from real parts: exact designs, standard values, power,\n"
      "tolerance and SPICE export, with the calculator's own arithmetic.",
      "padtool");
  app.require_subcommand(1);
  app.footer(
      "Examples:\n"
      "  padtool design --source 50 --load 600 --loss 20\n"
      "  padtool design --source 75 --load 50 --loss min --format json\n"
      "  padtool design --source 50 --load 50 --loss 10 --series E24 --tolerance 5\n"
      "  padtool analyse --source 50 --load 50 --t 27,24,36 --power 30dBm --rating 0.25W\n");

  CLI::App* design = app.add_subcommand("design", "Design T and Pi pads between source and load");
  design->add_option("--source", t.source, "Source resistance, ohms (at least 1)")
      ->type_name("OHMS")
      ->required();
  design->add_option("--load", t.load, "Load resistance, ohms (at least 1)")
      ->type_name("OHMS")
      ->required();
  design
      ->add_option("--loss", t.loss,
                   "Attenuation in dB (0.001 to 80), 'min' for the minimum-loss pad, or "
                   "FROM:TO:STEP for a sweep")
      ->type_name("DB")
      ->required();
  design
      ->add_option("--series", t.series,
                   "Choose standard values from E6, E12, E24, E48, E96 or E192")
      ->type_name("SERIES");
  design->add_option("--pad", t.pad, "Which pads: t, pi or both")
      ->type_name("PADS")
      ->check(CLI::IsMember({"t", "pi", "both"}))
      ->capture_default_str();
  add_build_options(*design, t);

  CLI::App* analyse =
      app.add_subcommand("analyse", "Analyse a T or Pi network with the values it holds");
  analyse->alias("analyze");
  analyse->add_option("--source", t.source, "Source resistance, ohms (at least 1)")
      ->type_name("OHMS")
      ->required();
  analyse->add_option("--load", t.load, "Load resistance, ohms (at least 1)")
      ->type_name("OHMS")
      ->required();
  analyse->add_option("--t", t.t_values, "T network R1,R2,R3 (series in, series out, shunt)")
      ->type_name("R1,R2,R3");
  analyse->add_option("--pi", t.pi_values, "Pi network RA,RB,RC (shunt in, shunt out, series)")
      ->type_name("RA,RB,RC");
  add_build_options(*analyse, t);

  // A first word that does not start with '-' and names no command is refused here with padtool's
  // own message. Words such as --help are left to CLI11.
  const auto is_command = [](const std::string& word) {
    return word == "design" || word == "analyse" || word == "analyze";
  };
  if (!args.empty() && !args.front().empty() && args.front().front() != '-' &&
      !is_command(args.front())) {
    err << "padtool: unknown command '" << args.front() << "': use design or analyse\n";
    return {std::nullopt, kExitBadArguments};
  }
  // CLI11 expects the program name at argv[0]. The c_str pointers stay valid because args outlives
  // the parse.
  std::vector<const char*> argv{"padtool"};
  for (const std::string& a : args)
    argv.push_back(a.c_str());
  // CallForHelp and CallForAllHelp derive from ParseError, so they must be caught first, or a help
  // request would be reported as a mistake.
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::CallForHelp& e) {
    // app.exit prints the help to out and gives status 0.
    return {std::nullopt, app.exit(e, out, err)};
  } catch (const CLI::CallForAllHelp& e) {
    return {std::nullopt, app.exit(e, out, err)};
  } catch (const CLI::ParseError& e) {
    err << "padtool: " << one_line(e.what()) << " (see padtool --help)\n";
    return {std::nullopt, kExitBadArguments};
  }

  try {
    // require_subcommand(1) guarantees a command matched, so a run that is not design is analyse.
    if (design->parsed())
      return {Request{design_request(t)}, 0};
    return {Request{analyse_request(t)}, 0};
  } catch (const BadArgument& e) {
    err << "padtool: " << e.what() << "\n";
    return {std::nullopt, kExitBadArguments};
  }
}

}  // namespace padtool

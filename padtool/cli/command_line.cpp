#include "padtool/cli/command_line.hpp"

#include <vector>

#include "padtool/cli/argument_checks.hpp"
#include "padtool/cli/argument_limits.hpp"
#include "padtool/cli/command_options.hpp"
#include "padtool/cli/exit_status.hpp"
#include "padtool/cli/pad_choice.hpp"
#include "padtool/cli/rf_arguments.hpp"
#include "padtool/engine/build_report.hpp"
#include "padtool/engine/standard_value_search.hpp"
#include "padtool/pads/splitter_pad.hpp"
#include "padtool/pads/topology_table.hpp"
#include "padtool/text/one_line.hpp"

namespace padtool {

namespace {

// How the Monte Carlo draws: only with --tolerance, whose band it fills.
Distribution distribution_argument(const CommandTexts& t) {
  if (t.distribution.empty())
    return Distribution::kUniform;
  Distribution distribution = Distribution::kUniform;
  if (t.distribution == distribution_name(Distribution::kNormal))
    distribution = Distribution::kNormal;
  else if (t.distribution != distribution_name(Distribution::kUniform))
    throw BadArgument("--distribution: " + quoted(t.distribution) + " is neither " +
                      std::string(distribution_name(Distribution::kUniform)) + " nor " +
                      std::string(distribution_name(Distribution::kNormal)));
  if (t.tolerance.empty())
    throw BadArgument("--distribution " + t.distribution + " needs --tolerance PCT to draw within");
  return distribution;
}

// `loss_sweep`: the run covers several attenuations.
BuildOptions build_options(const CommandTexts& t, bool loss_sweep) {
  BuildOptions options;
  if (!t.power.empty())
    options.power_watts = watts_argument("--power", t.power);
  if (!t.rating.empty())
    options.rating_watts = watts_argument("--rating", t.rating);
  else
    options.rating_watts = package_rating(t);
  if (!t.tolerance.empty())
    options.tolerance = tolerance_argument(t.tolerance);
  options.distribution = distribution_argument(t);
  options.trials = count_argument("--trials", t.trials, 1, kMostTrials);
  options.seed = count_argument("--seed", t.seed, 0, UINT64_MAX);
  options.rf = rf_argument(t, loss_sweep, options.tolerance.has_value());
  if (!t.min_return_loss.empty())
    options.min_return_loss_db = decibel_argument("--min-return-loss", t.min_return_loss);
  options.check = t.check;
  return options;
}

// The attenuations a design covers, as build_report will design them.
std::vector<Real> design_losses(const DesignJob& job) {
  if (const auto* fixed = std::get_if<FixedLoss>(&job.loss))
    return {Real(fixed->db)};
  if (const auto* sweep = std::get_if<LossSweep>(&job.loss))
    return sweep_losses(*sweep);
  return {minimum_loss_design_db(job.source, job.load)};
}

// Standard values of one part or two: --legs 2 builds on --series.
int legs_argument(const CommandTexts& t) {
  const int legs = t.legs == std::to_string(kMostLegParts) ? kMostLegParts : 1;
  if (legs > 1 && t.series.empty())
    throw BadArgument("--legs " + t.legs +
                      ": two parts a resistor need --series to choose them from");
  return legs;
}

// What standard values trade: only with --series, which they are chosen from.
Preference preference_argument(const CommandTexts& t) {
  if (t.prefer.empty())
    return Preference::kBalanced;
  const PreferenceRule* rule = find_preference(t.prefer);
  if (!rule)
    throw BadArgument("--prefer: " + quoted(t.prefer) + " is none of " + preference_names());
  if (t.series.empty())
    throw BadArgument("--prefer " + t.prefer + ": a preference needs --series to choose from");
  return rule->preference;
}

std::optional<ESeries> series_argument(const CommandTexts& t) {
  if (t.series.empty())
    return std::nullopt;
  const std::optional<ESeries> series = e_series_from_name(t.series);
  if (!series)
    throw BadArgument("--series: " + quoted(t.series) + " is none of E6, E12, E24, E48, E96, E192");
  return series;
}

DesignJob design_job(const CommandTexts& t) {
  DesignJob job;
  job.source = termination_argument("--source", t.source);
  job.load = termination_argument("--load", t.load);
  job.loss = loss_argument(t.loss, !t.spice.empty());
  job.design.matched = t.match == "load" ? PadSide::kLoad : PadSide::kSource;
  job.design.minimum_loss = std::holds_alternative<MinimumLoss>(job.loss);
  job.topologies = chosen_pads(t.pad, job.source, job.load, design_losses(job), job.design);
  job.series = series_argument(t);
  job.legs = legs_argument(t);
  job.options = build_options(t, std::holds_alternative<LossSweep>(job.loss));
  job.options.prefer = preference_argument(t);
  return job;
}

// A splitter: one topology, its ports all at the impedance, designed for its own loss.
DesignJob splitter_job(const CommandTexts& t) {
  DesignJob job;
  job.source = termination_argument("--impedance", t.impedance);
  job.load = job.source;
  job.ways = static_cast<int>(count_argument("--ways", t.ways, kFewestWays, kMostWays));
  job.loss = FixedLoss{splitter_loss_db(job.ways)};
  job.topologies = {&splitter_topology(job.ways)};
  job.series = series_argument(t);
  job.legs = legs_argument(t);
  job.options = build_options(t, false);
  job.options.prefer = preference_argument(t);
  return job;
}

// The one network option given (--t, --pi, ...), or a mistake naming them all.
std::size_t given_network(const CommandTexts& t) {
  std::vector<std::size_t> given;
  std::vector<std::string> options;
  for (std::size_t i = 0; i < topologies().size(); ++i) {
    const Topology& topology = *topologies()[i];
    options.push_back("--" + std::string(topology.key) + " " + part_list(topology));
    if (!t.network_values[i].empty())
      given.push_back(i);
  }
  if (given.size() != 1)
    throw BadArgument("analyse needs exactly one of " + spoken_list(options, " and "));
  return given.front();
}

AnalyseJob analyse_job(const CommandTexts& t) {
  AnalyseJob job;
  job.network.source = termination_argument("--source", t.source);
  job.network.load = termination_argument("--load", t.load);
  const std::size_t i = given_network(t);
  job.network.topology = topologies()[i];
  job.network.resistors = part_values_argument(*job.network.topology, t.network_values[i]);
  job.options = build_options(t, false);
  return job;
}

BuildJob build_job(const CommandTexts& t, const Commands& commands) {
  if (commands.design->parsed())
    return design_job(t);
  if (commands.splitter->parsed())
    return splitter_job(t);
  return analyse_job(t);
}

Request request(const CommandTexts& t, const Commands& commands) {
  Request r;
  r.job = build_job(t, commands);
  r.format = find_output_format(t.format);
  if (!t.spice.empty())
    r.spice_path = t.spice;
  if (!t.touchstone.empty())
    r.touchstone_path = t.touchstone;
  if (!t.plot.empty())
    r.plot_path = t.plot;
  return r;
}

bool is_command(const std::string& word) {
  return word == "design" || word == "analyse" || word == "analyze" || word == "splitter";
}

// CLI11's matching: none after a clean parse, else the status to stop with.
std::optional<int> parse(CLI::App& app, std::span<const std::string> args, std::ostream& out,
                         std::ostream& err) {
  std::vector<const char*> argv{"padtool"};
  for (const std::string& a : args)
    argv.push_back(a.c_str());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e, out, err);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e, out, err);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    err << "padtool: " << one_line(e.what()) << " (see padtool --help)\n";
    return kExitBadArguments;
  }
  return std::nullopt;
}

}  // namespace

CommandLine read_command_line(std::span<const std::string> args, std::ostream& out,
                              std::ostream& err) {
  CommandTexts texts;
  CLI::App app(
      "Resistive pads built from real parts, at DC and RF: S-parameters, Touchstone,\n"
      "SPICE and plots; exact designs, standard values, power and tolerance, with the\n"
      "calculator's own arithmetic.",
      "padtool");
  add_program_options(app);
  const Commands commands = add_commands(app, texts);
  if (!args.empty() && !args.front().empty() && args.front().front() != '-' &&
      !is_command(args.front())) {
    err << "padtool: unknown command '" << args.front() << "': use design, analyse or splitter\n";
    return {std::nullopt, kExitBadArguments};
  }
  if (const std::optional<int> status = parse(app, args, out, err))
    return {std::nullopt, *status};
  try {
    return {request(texts, commands), kExitSuccess};
  } catch (const BadArgument& e) {
    err << "padtool: " << e.what() << "\n";
    return {std::nullopt, kExitBadArguments};
  }
}

}  // namespace padtool

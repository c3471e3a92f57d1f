/*
 * Turns a parsed Request into the BuildJob for the design, splitter, analyse or diagnose command.
 * Every check throws BadArgument, and only request_job catches it, handing its message back as a
 * Reason. command_job picks the builder for the command; each builder reads its terminations and
 * networks, then build_options reads the options they share. Later steps there use earlier
 * results: the tolerance feeds rf_argument, and the rf options feed band_argument. diagnose_job
 * reuses analyse_job or design_job on a stripped copy of the request, and build_job checks the
 * Touchstone ports last, once the networks are known.
 */
#include "padtool/request/request_job.hpp"

#include <string>
#include <vector>

#include "padtool/diagnosis/fitted_parasitics.hpp"
#include "padtool/measurement/touchstone_reading.hpp"
#include "padtool/pads/splitter_design.hpp"
#include "padtool/pads/splitter_pad.hpp"
#include "padtool/pads/topology_table.hpp"
#include "padtool/parts/standard_value_search.hpp"
#include "padtool/parts/value_preference.hpp"
#include "padtool/request/argument_checks.hpp"
#include "padtool/request/argument_limits.hpp"
#include "padtool/request/band_arguments.hpp"
#include "padtool/request/design_losses.hpp"
#include "padtool/request/file_arguments.hpp"
#include "padtool/request/pad_choice.hpp"
#include "padtool/request/rf_arguments.hpp"
#include "padtool/request/thermal_arguments.hpp"
#include "padtool/text/spoken_list.hpp"

namespace padtool {

namespace {

// An option every request of its command must give.
const std::string& required(const char* option, const std::string& text) {
  // An empty text counts as the option not given; the message names the option as the caller
  // spells it, such as "--source is required".
  if (text.empty())
    throw BadArgument(std::string(option) + " is required");
  return text;
}

// How the Monte Carlo draws: only with --tolerance, whose band it fills.
Distribution distribution_argument(const Request& t) {
  // Without --distribution the draw is uniform and no --tolerance is demanded.
  if (t.distribution.empty())
    return Distribution::kUniform;
  Distribution distribution = Distribution::kUniform;
  // The names are compared with distribution_name, so the accepted words are exactly those the
  // refusal prints.
  if (t.distribution == distribution_name(Distribution::kNormal))
    distribution = Distribution::kNormal;
  else if (t.distribution != distribution_name(Distribution::kUniform))
    throw BadArgument("--distribution: " + quoted(t.distribution) + " is neither " +
                      std::string(distribution_name(Distribution::kUniform)) + " nor " +
                      std::string(distribution_name(Distribution::kNormal)));
  // This is checked only after the name is known to be good, so a misspelt name is refused for its
  // spelling first.
  if (t.tolerance.empty())
    throw BadArgument("--distribution " + t.distribution + " needs --tolerance PCT to draw within");
  return distribution;
}

// What standard values trade: only with --series, which they are chosen from.
Preference preference_argument(const Request& t) {
  // Without --prefer the preference is balanced and no --series is demanded.
  if (t.prefer.empty())
    return Preference::kBalanced;
  const PreferenceRule* rule = find_preference(t.prefer);
  if (!rule)
    throw BadArgument("--prefer: " + quoted(t.prefer) + " is none of " + preference_names());
  // Checked after the rule is found, so an unknown name is reported before a missing --series.
  if (t.series.empty())
    throw BadArgument("--prefer " + t.prefer + ": a preference needs --series to choose from");
  return rule->preference;
}

// Reads the options every build command shares, in an order the checks rely on. The tolerance is
// read before the --every-trial check and before rf_argument, which needs to know whether a Monte
// Carlo runs. The rf options are read before band_argument, and the rating before
// thermal_argument.
BuildOptions build_options(const Request& t) {
  BuildOptions options;
  if (!t.power.empty())
    options.power_watts = watts_argument("--power", t.power);
  // Without --rating, the rating is the least of the --package list's ratings, or none for ideal
  // parts.
  if (!t.rating.empty())
    options.rating_watts = watts_argument("--rating", t.rating);
  else
    options.rating_watts = package_rating(t);
  if (!t.tolerance.empty())
    options.tolerance = tolerance_argument(t.tolerance);
  options.distribution = distribution_argument(t);
  if (!t.trials.empty())
    options.trials = count_argument("--trials", t.trials, 1, kMostTrials);
  // The seed may be any unsigned 64-bit value, zero included.
  if (!t.seed.empty())
    options.seed = count_argument("--seed", t.seed, 0, UINT64_MAX);
  // Only a request with a tolerance has Monte Carlo trials to list.
  if (t.every_trial && !options.tolerance)
    throw BadArgument("--every-trial needs a Monte Carlo: --tolerance PCT");
  options.every_trial = t.every_trial;
  options.rf = rf_argument(t, options.tolerance.has_value());
  options.touchstone = touchstone_argument(t);
  check_file_names(t);
  if (!t.min_return_loss.empty())
    options.min_return_loss_db = decibel_argument("--min-return-loss", t.min_return_loss);
  options.check = t.check;
  options.band = band_argument(t, options.rf);
  options.thermal = thermal_argument(t, options.rating_watts);
  return options;
}

// Standard values of one part or two: --legs 2 builds on --series.
int legs_argument(const Request& t) {
  // Only the exact texts "1" and the number kMostLegParts pass, so "01" or " 1" are refused.
  if (t.legs != "1" && t.legs != std::to_string(kMostLegParts))
    throw BadArgument("--legs: " + quoted(t.legs) + " is neither 1 nor " +
                      std::to_string(kMostLegParts));
  const int legs = t.legs == std::to_string(kMostLegParts) ? kMostLegParts : 1;
  // Two parts per resistor are chosen from standard values, so --series is checked here on its
  // text.
  if (legs > 1 && t.series.empty())
    throw BadArgument("--legs " + t.legs +
                      ": two parts a resistor need --series to choose them from");
  return legs;
}

PadSide match_argument(const Request& t) {
  // Only the exact lowercase words pass: "load" gives kLoad, and "source" gives kSource.
  if (t.match != "source" && t.match != "load")
    throw BadArgument("--match: " + quoted(t.match) + " is neither source nor load");
  return t.match == "load" ? PadSide::kLoad : PadSide::kSource;
}

// Both terminations and --loss are required. The loss is parsed with the outputs in view and then
// expanded into the attenuations by design_losses. chosen_pads needs those attenuations together
// with the matched side, so job.design must be filled before it runs.
DesignJob design_job(const Request& t) {
  DesignJob job;
  job.source = termination_argument("--source", required("--source", t.source));
  job.load = termination_argument("--load", required("--load", t.load));
  job.loss = loss_argument(required("--loss", t.loss), t.outputs);
  job.design.matched = match_argument(t);
  // True exactly when loss_argument returned the MinimumLoss alternative.
  job.design.minimum_loss = std::holds_alternative<MinimumLoss>(job.loss);
  job.losses = design_losses(job.loss, job.source, job.load);
  job.topologies = chosen_pads(t.pad, job.source, job.load, job.losses, job.design);
  job.series = t.series.empty() ? std::nullopt : std::optional(series_argument(t.series));
  job.legs = legs_argument(t);
  // build_options replaces the whole options, so the preference is set only afterwards.
  job.options = build_options(t);
  job.options.prefer = preference_argument(t);
  return job;
}

// A splitter: one topology, its ports all at the impedance, designed for its own loss.
DesignJob splitter_job(const Request& t) {
  // A splitter's ports all sit at one impedance, so the load is a copy of the source. The loss
  // comes from the number of ways, and the one topology comes from splitter_topology, so --loss
  // and --pad are not read.
  DesignJob job;
  job.source = termination_argument("--impedance", required("--impedance", t.impedance));
  job.load = job.source;
  // The count lies within kFewestWays to kMostWays before it is narrowed to int.
  job.ways = static_cast<int>(
      count_argument("--ways", required("--ways", t.ways), kFewestWays, kMostWays));
  if (!t.optimise.empty())
    throw BadArgument("--optimise " + t.optimise + " builds pads: design, not splitter");
  job.loss = FixedLoss{splitter_loss_db(job.ways)};
  job.losses = design_losses(job.loss, job.source, job.load);
  job.topologies = {&splitter_topology(job.ways)};
  job.series = t.series.empty() ? std::nullopt : std::optional(series_argument(t.series));
  job.legs = legs_argument(t);
  job.options = build_options(t);
  job.options.prefer = preference_argument(t);
  return job;
}

// The one network given (--t, --pi, ...), or a reason naming them all.
std::size_t given_network(const Request& t) {
  // Every network's option is listed for the refusal while the given ones are collected.
  std::vector<std::size_t> given;
  std::vector<std::string> options;
  for (std::size_t i = 0; i < topologies().size(); ++i) {
    const Topology& topology = *topologies()[i];
    options.push_back("--" + std::string(topology.key) + " " + part_list(topology));
    // network_values may be shorter than the topology table (a JSON request sizes it only when a
    // network key arrives), so the index is bounded.
    if (i < t.network_values.size() && !t.network_values[i].empty())
      given.push_back(i);
  }
  // Both none and two or more are refused with the same message, which names every network's
  // option.
  if (given.size() != 1)
    throw BadArgument("analyse needs exactly one of " + spoken_list(options, " and "));
  return given.front();
}

AnalyseJob analyse_job(const Request& t) {
  AnalyseJob job;
  job.network.source = termination_argument("--source", required("--source", t.source));
  job.network.load = termination_argument("--load", required("--load", t.load));
  // The index comes from given_network, so it is valid for both topologies() and network_values.
  const std::size_t i = given_network(t);
  job.network.topology = topologies()[i];
  job.network.resistors = part_values_argument(*job.network.topology, t.network_values[i]);
  // Checked after the network is read, so a missing or doubled network is reported first.
  if (!t.optimise.empty())
    throw BadArgument("--optimise " + t.optimise + " chooses the values: design, not analyse");
  job.options = build_options(t);
  return job;
}

// diagnose: the pad as built, given by its values (as analyse takes them) or designed (as
// design makes it, one pad), and the measurement to judge it by. The tolerance is the parts'
// (1 % unless given), and the package the parasitics they are expected to have; neither asks
// the report for its own figures.
BuildJob diagnose_job(const Request& t) {
  // The copy drops tolerance, package and parasitics, so the built job runs no Monte Carlo and
  // models no package. The original texts are read below into the diagnose options instead.
  Request built = t;
  built.tolerance.clear();
  built.package.clear();
  built.parasitics.clear();
  bool given = false;
  // Any non-empty network value means the pad is given by its values.
  for (const std::string& values : t.network_values)
    given = given || !values.empty();
  if (given && !t.loss.empty())
    throw BadArgument(
        "diagnose takes the pad's values (--t, --pi ...) or its design (--loss), "
        "not both");
  if (!given && t.loss.empty())
    throw BadArgument(
        "diagnose needs the pad as built: its values (--t, --pi ...) or its "
        "design (--loss and --pad)");
  // Both builders read the stripped copy, and they throw on their own missing options (--source,
  // --load, --pad).
  BuildJob job = given ? BuildJob(analyse_job(built)) : BuildJob(design_job(built));
  // This is a reference into the variant, so the assignments below change the job that is
  // returned.
  BuildOptions& options = std::visit([](auto& j) -> BuildOptions& { return j.options; }, job);
  if (const auto* design = std::get_if<DesignJob>(&job)) {
    // A design must yield exactly one topology at a fixed loss; a sweep of losses is refused.
    if (design->topologies.size() != 1 || std::holds_alternative<LossSweep>(design->loss))
      throw BadArgument("diagnose judges one pad: --pad names one, at one --loss");
  }
  DiagnoseOptions diagnose;
  const Checked<MeasuredTwoPort> measured = read_touchstone(t.measurement);
  if (!measured)
    throw BadArgument("--measurement: " + measured.reason());
  diagnose.measured = *measured;
  // Without --tolerance, DiagnoseOptions keeps its own default.
  if (!t.tolerance.empty())
    diagnose.tolerance = static_cast<double>(tolerance_argument(t.tolerance));
  const Checked<bool> fit = fitted_parasitics(t.fit_parasitics);
  if (!fit)
    throw BadArgument(fit.reason());
  diagnose.fit_inductance = *fit;
  // Read from the original request, since the copy's package was cleared.
  diagnose.package = std::string(package_argument(t.package).name);
  diagnose.parasitics = parasitics_argument(t);
  options.diagnose = std::move(diagnose);
  // build_options may have set a rating from the copy's (empty) package list, and that rating is
  // dropped here.
  options.rating_watts.reset();  // a package's rating is not asked for
  return job;
}

BuildJob command_job(const Request& t) {
  switch (t.command) {
    case Command::kDiagnose:
      return diagnose_job(t);
    case Command::kSplitter:
      return splitter_job(t);
    case Command::kAnalyse:
      return analyse_job(t);
    // Step requests go to step_job, so reaching this case is refused.
    case Command::kStep:
      // Its sections are no pad of a report: the door reads and answers a step attenuator
      // (request/step_job.hpp).
      throw BadArgument("step: a step attenuator is read by its own job");
    case Command::kDesign:
      break;
  }
  // kDesign breaks out of the switch to reach the design builder.
  return design_job(t);
}

// The networks a job builds: the pads (or the splitter) designed, or the one network given.
std::vector<const Topology*> networks_of(const BuildJob& job) {
  // Splitter jobs are DesignJobs holding the one splitter topology; any other job is taken as an
  // analyse here.
  if (const auto* design = std::get_if<DesignJob>(&job))
    return design->topologies;
  return {std::get<AnalyseJob>(job).network.topology};
}

// The files asked for are checked against the networks once these are known.
BuildJob build_job(const Request& t) {
  BuildJob job = command_job(t);
  // The ports need the topologies, which exist only after the job is built.
  check_touchstone_ports(t, networks_of(job));
  return job;
}

}  // namespace

// Only BadArgument becomes a Reason; any other exception passes to the caller.
Checked<BuildJob> request_job(const Request& request) {
  try {
    return build_job(request);
  } catch (const BadArgument& e) {
    return Reason{e.what()};
  }
}

}  // namespace padtool

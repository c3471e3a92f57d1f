/*
 * Assembles one pad's report. The exact values are classified and their unbuildable parts noted.
 * Only when the pad is buildable are standard values chosen: by the band search when both band and
 * RF options are set, otherwise by the standard-value search. Power, rating, thermal, tolerance
 * and frequency figures follow. Those figures are taken from the built network, which uses the
 * chosen standard values, so the choice must come before add_build_figures. The check runs last,
 * so it sees every figure stored before it.
 */
#include "padtool/engine/pad_report.hpp"

#include "numeric/number_echo.hpp"
#include "padtool/engine/build_check.hpp"
#include "padtool/engine/condition_notes.hpp"
#include "padtool/text/number_text.hpp"

namespace padtool {

namespace {

// The frequency response of the network as it is built, and its Monte Carlo band for a plot.
void add_response(PadReport& pad, const RfOptions& rf, const BuildOptions& options) {
  // The response is taken of the built network with the parasitics the RF options ask for.
  const RfNetwork network = pad.built_rf(rf.parasitics);
  const std::vector<Extended> hz = rf.frequencies();
  pad.response = pad_response(network, hz, rf.limits);
  // A Monte Carlo band of the response is drawn only when the RF options ask for it and a
  // tolerance is given.
  if (rf.attenuation_spread && options.tolerance)
    pad.response_spread = response_spread(
        network, hz, {*options.tolerance, options.trials, options.seed, options.distribution});
}

// The heat at the ambient, and a note for each resistor that would not survive it naming the
// package that would: "R3 needs 0805 at 85 °C".
void add_thermal(PadReport& pad, const BuildOptions& options) {
  const ThermalOptions& thermal = *options.thermal;
  pad.thermal = pad_thermal(pad.built(), pad.built_figures(), pad.hottest_part_fractions(), thermal,
                            options.power_watts);
  // The suffix is shared by every note, for example " at 85 °C".
  const std::string at = " at " + short_number(thermal.ambient_c) + " \u00b0C";
  for (const PackageNeed& need : pad.thermal->needs) {
    const std::string name(pad.exact.topology->parts[need.index].name);
    // An empty package means no single chip package takes that power at the ambient.
    pad.notes.push_back(need.package
                            ? name + " needs " + std::string(*need.package) + at
                            : name + " takes " + engineering(need.watts, "W") + at +
                                  ", more than any one chip package: share it among parts or "
                                  "use a power resistor");
  }
}

// Power, rating, tolerance and frequency response of the network as it is built.
void add_build_figures(PadReport& pad, const BuildOptions& options) {
  if (options.power_watts)
    pad.power = power_budget(pad.built_figures(), *options.power_watts);
  if (options.rating_watts)
    pad.rating = power_rating(pad.built_figures(), *options.rating_watts, pad.power);
  if (options.thermal)
    add_thermal(pad, options);
  if (options.tolerance) {
    // Corners and Monte Carlo use the same tolerance; every_trial keeps each trial's figures in
    // the report.
    pad.corners = tolerance_corners(pad.built(), *options.tolerance);
    pad.monte_carlo = monte_carlo(
        pad.built(), {*options.tolerance, options.trials, options.seed, options.distribution},
        options.every_trial ? KeepTrials::kYes : KeepTrials::kNo);
  }
  if (options.rf)
    add_response(pad, *options.rf, options);
}

// The build for the band (band_search.hpp), whose values and sizes the pad is then built with.
StandardChoice band_choice(PadReport& pad, const SearchGoal& standard,
                           const BuildOptions& options) {
  const RfOptions& rf = *options.rf;
  const std::vector<Extended> hz = rf.frequencies();
  // The goal is judged against the first flatness limit, and front() needs at least one limit in
  // the list.
  const BandGoal goal{.standard = standard,
                      .options = &*options.band,
                      .hz = hz,
                      .within_db = rf.limits.flatness_db.front(),
                      .return_loss_db = rf.limits.return_loss_db};
  pad.band = design_for_band(pad.exact, pad.part_builds(), goal);
  if (const std::optional<std::string> note = shortfall_note(*pad.band, goal))
    pad.notes.push_back(*note);
  // The plain build is swept as well, so it can be set beside the band-optimised one.
  const RfNetwork plain = band_network(pad.band->plain, pad.part_builds());
  pad.plain_sweep = sweep_network(plain, hz);
  const BandBuild& best = pad.band->best;
  // The best band build's DC figures fill the same StandardChoice the plain search returns, and
  // the number of builds tried is given as its combinations.
  return {.series = standard.series,
          .values = best.values,
          .network = best.network,
          .score_db = best.dc.score_db,
          .worst_return_loss_db = best.dc.worst_return_loss_db,
          .meets_return_loss = best.dc.within_limits,
          .combinations = static_cast<int>(pad.band->builds)};
}

// The standard values when a series is asked for, then the figures of the pad as built.
void add_standard_and_build_figures(PadReport& pad, const PadSettings& settings) {
  if (settings.series) {
    const BuildOptions& options = *settings.options;
    const SearchGoal goal{.series = *settings.series,
                          .attenuation_db = settings.loss_db,
                          .legs = settings.legs,
                          .prefer = options.prefer,
                          .min_return_loss_db = options.min_return_loss_db};
    // The band search needs both band and RF options; with either one missing, the standard-value
    // search is used.
    pad.standard = options.band && options.rf ? band_choice(pad, goal, options)
                                              : choose_standard_values(pad.exact, goal);
    pad.standard_figures = network_figures(pad.standard->network);
    // The note gives the asked minimum beside the worst return loss the chosen set keeps at the
    // matched ports.
    if (!pad.standard->meets_return_loss)
      pad.notes.push_back("no set of " + std::string(e_series_name(*settings.series)) +
                          " values keeps " +
                          padcalc::format_real(*options.min_return_loss_db, 0, 2) +
                          " dB of return loss at the matched ports; the one chosen keeps " +
                          padcalc::format_real(pad.standard->worst_return_loss_db, 0, 2) + " dB");
  }
  add_build_figures(pad, *settings.options);
}

}  // namespace

PadReport pad_report(const PadNetwork& exact, const PadSettings& settings, bool designed) {
  PadReport pad;
  pad.exact = exact;
  // Values given to analyse are all counted as usable, so they never draw condition notes.
  pad.conditions =
      designed ? resistor_conditions(exact)
               : std::vector<ResistorCondition>(exact.resistors.size(), ResistorCondition::kUsable);
  pad.exact_figures = network_figures(exact);
  pad.notes = condition_notes(exact, pad.conditions, settings.loss_db, settings.minimum_loss_db);
  if (pad.buildable())
    add_standard_and_build_figures(pad, settings);
  // The check runs even for an unbuildable pad, so a pad below the minimum loss still fails
  // --check.
  if (settings.options->check)
    pad.check = check_failures(pad, *settings.options, designed);
  return pad;
}

}  // namespace padtool

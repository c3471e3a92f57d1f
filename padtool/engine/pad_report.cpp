#include "padtool/engine/pad_report.hpp"

#include "padtool/engine/condition_notes.hpp"

namespace padtool {

namespace {

// The frequency response of the network as it is built, and its Monte Carlo band for a plot.
void add_response(PadReport& pad, const RfOptions& rf, const BuildOptions& options) {
  const RfNetwork network = pad.built_rf(rf.parasitics);
  const std::vector<Extended> hz = rf.frequencies();
  pad.response = pad_response(network, hz, rf.limits);
  if (rf.attenuation_spread && options.tolerance)
    pad.response_spread =
        response_spread(network, hz, {*options.tolerance, options.trials, options.seed});
}

// Power, rating, tolerance and frequency response of the network as it is built.
void add_build_figures(PadReport& pad, const BuildOptions& options) {
  if (options.power_watts)
    pad.power = power_budget(pad.built_figures(), *options.power_watts);
  if (options.rating_watts)
    pad.rating = power_rating(pad.built_figures(), *options.rating_watts, pad.power);
  if (options.tolerance) {
    pad.corners = tolerance_corners(pad.built(), *options.tolerance);
    pad.monte_carlo = monte_carlo(pad.built(), {*options.tolerance, options.trials, options.seed},
                                  options.every_trial ? KeepTrials::kYes : KeepTrials::kNo);
  }
  if (options.rf)
    add_response(pad, *options.rf, options);
}

}  // namespace

PadReport pad_report(const PadNetwork& exact, const PadSettings& settings, bool designed) {
  PadReport pad;
  pad.exact = exact;
  pad.conditions =
      designed ? resistor_conditions(exact)
               : std::vector<ResistorCondition>(exact.resistors.size(), ResistorCondition::kUsable);
  pad.exact_figures = network_figures(exact);
  pad.notes = condition_notes(exact, pad.conditions, settings.loss_db, settings.minimum_loss_db);
  if (!pad.buildable())
    return pad;
  if (settings.series) {
    pad.standard =
        choose_standard_values(exact, {*settings.series, settings.loss_db, settings.legs});
    pad.standard_figures = network_figures(pad.standard->network);
  }
  add_build_figures(pad, *settings.options);
  return pad;
}

}  // namespace padtool

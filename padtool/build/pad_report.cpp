/*
 * Builds the report for one pad network. It sorts each resistor into a condition, works out the
 * exact figures and the notes, and stops there when the pad cannot be built. Otherwise it picks
 * standard values when a series is asked for and then adds power, rating and tolerance figures for
 * the network as it will be built.
 */
#include "padtool/build/pad_report.hpp"

#include "padtool/build/condition_notes.hpp"

namespace padtool {

namespace {

// Power, rating and tolerance of the network as it is built.
void add_build_figures(PadReport& pad, const BuildOptions& options) {
  // The rating takes the power budget as an argument, so the budget has to be worked out first.
  if (options.power_watts)
    pad.power = power_budget(pad.built_figures(), *options.power_watts);
  if (options.rating_watts)
    pad.rating = power_rating(pad.built_figures(), *options.rating_watts, pad.power);
  if (options.tolerance) {
    pad.corners = tolerance_corners(pad.built(), *options.tolerance);
    pad.monte_carlo = monte_carlo(pad.built(), {*options.tolerance, options.trials, options.seed});
  }
}

}  // namespace

PadReport pad_report(const PadNetwork& exact, const PadSettings& settings, bool designed) {
  PadReport pad;
  pad.exact = exact;
  // Values given to analyse count as usable throughout, so they never turn into a wire or an open
  // circuit.
  pad.conditions =
      designed ? resistor_conditions(exact)
               : std::vector<ResistorCondition>(exact.resistors.size(), ResistorCondition::kUsable);
  pad.exact_figures = network_figures(exact);
  pad.notes = condition_notes(exact, pad.conditions, settings.loss_db, settings.minimum_loss_db);
  // An unbuildable pad keeps only its exact figures and notes; it gets no standard values and no
  // build figures.
  if (!pad.buildable())
    return pad;
  if (settings.series) {
    pad.standard = choose_standard_values(exact, {*settings.series, settings.loss_db});
    pad.standard_figures = network_figures(pad.standard->network);
  }
  add_build_figures(pad, *settings.options);
  return pad;
}

}  // namespace padtool

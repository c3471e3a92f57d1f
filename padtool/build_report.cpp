/*
 * Turns a request into a report. A design request yields a list of losses: one fixed loss, a
 * sweep, or the minimum-loss design. Each loss becomes a step with a pad report for each chosen
 * topology. An analyse request gives one step for the given network at its own attenuation.
 * `pad_report` notes what cannot be built, picks standard values when a series is given, and adds
 * power, rating and tolerance figures.
 */
#include "padtool/build_report.hpp"

#include <cmath>
#include <string>

#include "numeric/number_echo.hpp"
#include "padtool/core_calls.hpp"

namespace padtool {

namespace {

std::string db_text(Extended db) {
  return padcalc::format_real(db, 0, 3) + " dB";
}

struct PadSettings {
  std::optional<ESeries> series;
  Real loss_db;  // the attenuation the exact pad was designed for
  Real minimum_loss_db;
  // Points at the report's own build options and is read only while `pad_report` runs.
  const BuildOptions* build;
};

// Explains what cannot be built as it stands. Returns false when the pad has a negative
// resistor, which leaves nothing to build.
bool note_conditions(PadReport& pad, const PadSettings& settings) {
  const auto& names = resistor_names(pad.exact.topology);
  bool buildable = true;
  for (int i = 0; i < 3; ++i) {
    const std::string name(names[i]);
    switch (pad.conditions[i]) {
      case ResistorCondition::kNegative:
        pad.notes.push_back(name + " is negative: " + db_text(settings.loss_db) +
                            " lies below the minimum loss of " + db_text(settings.minimum_loss_db) +
                            "; design for that loss or more");
        // The loop goes on after a negative resistor, so every resistor still gets its note.
        buildable = false;
        break;
      case ResistorCondition::kVanishing:
        pad.notes.push_back(name +
                            " is zero but for rounding: build this minimum-loss pad as an "
                            "L network with a wire in place of " +
                            name);
        break;
      case ResistorCondition::kAtShuntLimit:
        pad.notes.push_back(name +
                            " stands at the 9999999999.98-ohm limit of the design: leave "
                            "it out (open) in this minimum-loss pad");
        break;
      case ResistorCondition::kUsable:
        break;
    }
  }
  return buildable;
}

// `designed`: the calculator designed the values, which may then need building as an L network
// or not at all; values given to analyse are taken as built.
PadReport pad_report(const PadNetwork& exact, const PadSettings& settings, bool designed) {
  PadReport pad;
  pad.exact = exact;
  if (designed)
    pad.conditions = resistor_conditions(exact);
  pad.exact_figures = network_figures(exact);
  // When the pad cannot be built, the report keeps only its exact figures and notes.
  if (!note_conditions(pad, settings))
    return pad;

  if (settings.series) {
    // Standard values are scored against the loss the pad was designed for.
    pad.standard = choose_standard_values(exact, {*settings.series, settings.loss_db});
    pad.standard_figures = network_figures(pad.standard->network);
  }

  const BuildOptions& build = *settings.build;
  if (build.power_watts)
    pad.power = power_budget(pad.built_figures(), *build.power_watts);
  // The rating reads `pad.power`, so the power budget has to be set first.
  if (build.rating_watts)
    pad.rating = power_rating(pad.built_figures(), *build.rating_watts, pad.power);
  if (build.tolerance) {
    // Corners and Monte Carlo trials both vary the network as built, with its standard values when
    // any were chosen.
    pad.corners = tolerance_corners(pad.built(), *build.tolerance);
    pad.monte_carlo = monte_carlo(pad.built(), {*build.tolerance, build.trials, build.seed});
  }
  return pad;
}

// Both pads come out T first, then Pi, which sets the order of the pads within each step.
std::vector<Topology> chosen_topologies(PadChoice choice) {
  switch (choice) {
    case PadChoice::kT:
      return {Topology::kT};
    case PadChoice::kPi:
      return {Topology::kPi};
    case PadChoice::kBoth:
      break;
  }
  return {Topology::kT, Topology::kPi};
}

// Examples: 0 dB becomes 0.001 dB, and 95 dB becomes 80 dB.
Real within_pass_range(Real db) {
  if (db < Real(0.001L))
    return Real(0.001L);
  if (db > Real(80.0L))
    return Real(80.0L);
  return db;
}

Report design_report(const DesignRequest& request) {
  Report report;
  report.kind = ReportKind::kDesign;
  report.source = request.source;
  report.load = request.load;
  report.series = request.series;
  report.build = request.build;

  std::vector<Real> losses;
  if (const auto* fixed = std::get_if<FixedLoss>(&request.loss)) {
    losses.push_back(Real(fixed->db));
  } else if (const auto* sweep = std::get_if<LossSweep>(&request.loss)) {
    report.sweep = true;
    losses = sweep_losses(*sweep);
  } else {
    report.minimum_loss = true;
    // The minimum-loss design gives a single step at the loss the source and load set.
    losses.push_back(minimum_loss_design_db(request.source, request.load));
  }

  for (const Real loss : losses) {
    // These losses depend only on source and load, so they come out the same on every pass.
    const SourceLoadLosses losses = padcalc::source_load_losses(request.source, request.load);
    DesignStep step{loss, losses.DBMINLOSS, losses.DBMISMATCH, {}};
    const PadSettings settings{request.series, loss, losses.DBMINLOSS, &report.build};
    for (const Topology topology : chosen_topologies(request.pads)) {
      const PadNetwork exact = designed_network(request.source, request.load, loss, topology);
      step.pads.push_back(pad_report(exact, settings, true));
    }
    report.steps.push_back(std::move(step));
  }
  return report;
}

Report analyse_report(const AnalyseRequest& request) {
  Report report;
  report.kind = ReportKind::kAnalyse;
  report.source = request.network.source;
  report.load = request.network.load;
  report.build = request.build;
  const SourceLoadLosses losses = padcalc::source_load_losses(report.source, report.load);
  // The network's own attenuation stands in as the loss for the step and the notes.
  const Real attenuation = network_attenuation_db(request.network);
  DesignStep step{attenuation, losses.DBMINLOSS, losses.DBMISMATCH, {}};
  // Without a series, analysed networks never get standard values.
  const PadSettings settings{std::nullopt, attenuation, losses.DBMINLOSS, &report.build};
  step.pads.push_back(pad_report(request.network, settings, false));
  report.steps.push_back(std::move(step));
  return report;
}

}  // namespace

std::vector<Real> sweep_losses(const LossSweep& sweep) {
  // Worked: from 10 to 20 in steps of 2.5 gives a span of 4 and a count of 5: 10, 12.5, 15, 17.5,
  // 20.
  const Extended span = (sweep.to_db - sweep.from_db) / sweep.step_db;
  // A span that comes out as 2.9999999999 still counts as 3 thanks to the 1e-9. When `to` lies
  // below `from`, the span is negative and the count is 0 or less, so the list is empty.
  const long long count = static_cast<long long>(std::floor(span + 1e-9L)) + 1;
  std::vector<Real> losses;
  for (long long i = 0; i < count; ++i)
    losses.push_back(
        within_pass_range(Real(sweep.from_db + static_cast<Extended>(i) * sweep.step_db)));
  return losses;
}

Report build_report(const Request& request) {
  // Any request that is not a design is taken as an analysis.
  if (const auto* design = std::get_if<DesignRequest>(&request))
    return design_report(*design);
  return analyse_report(std::get<AnalyseRequest>(request));
}

}  // namespace padtool

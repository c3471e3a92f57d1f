/*
 * Builds the whole report for a checked job. A design or splitter job gives one step per loss
 * asked for, with one designed pad per topology in each step. An analyse job gives a single step
 * holding the given network. When the options carry a diagnosis, every pad is then compared with
 * the measurement. Each pad reads the options through a pointer to report.options, so those
 * options are filled in before any pad is made.
 */
#include "padtool/engine/build_report.hpp"

#include "design/pad_design.hpp"
#include "padtool/engine/pad_report.hpp"
#include "padtool/network/network_evaluation.hpp"

namespace padtool {

namespace {

Report design_report(const DesignJob& job) {
  Report report;
  // A nonzero ways marks a splitter job; zero marks a plain design.
  report.kind = job.ways ? ReportKind::kSplitter : ReportKind::kDesign;
  report.ways = job.ways;
  report.source = job.source;
  report.load = job.load;
  report.series = job.series;
  report.options = job.options;
  // The minimum loss and the mismatch loss depend only on the terminations, so they are worked out
  // once and shared by every step.
  const padcalc::SourceLoadLosses losses = padcalc::source_load_losses(job.source, job.load);
  // The job's loss variant records whether the losses came from a sweep or from the minimum-loss
  // request.
  report.sweep = std::holds_alternative<LossSweep>(job.loss);
  report.minimum_loss = std::holds_alternative<MinimumLoss>(job.loss);
  for (const Real loss : job.losses) {
    DesignStep step{loss, losses.DBMINLOSS, losses.DBMISMATCH, {}};
    const PadSettings settings{job.series, job.legs, loss, losses.DBMINLOSS, &report.options};
    // Each step gets its own copy of the design options, with the minimum-loss flag taken from the
    // job's loss variant.
    DesignOptions design = job.design;
    design.minimum_loss = report.minimum_loss;
    for (const Topology* topology : job.topologies) {
      const PadNetwork exact = designed_network(*topology, job.source, job.load, loss, design);
      // True marks the values as designed, so pad_report checks each resistor's condition.
      step.pads.push_back(pad_report(exact, settings, true));
    }
    report.steps.push_back(std::move(step));
  }
  return report;
}

Report analyse_report(const AnalyseJob& job) {
  Report report;
  report.kind = ReportKind::kAnalyse;
  report.given = true;
  report.source = job.network.source;
  report.load = job.network.load;
  report.options = job.options;
  const padcalc::SourceLoadLosses losses = padcalc::source_load_losses(report.source, report.load);
  // The given network's own attenuation stands in for the designed loss in the step and in the
  // pad's settings.
  const Real attenuation = attenuation_db(job.network);
  DesignStep step{attenuation, losses.DBMINLOSS, losses.DBMISMATCH, {}};
  // No series and one leg: given values are taken as built, with no standard values searched.
  const PadSettings settings{std::nullopt, 1, attenuation, losses.DBMINLOSS, &report.options};
  step.pads.push_back(pad_report(job.network, settings, false));
  report.steps.push_back(std::move(step));
  return report;
}

}  // namespace

namespace {

// diagnose: the pad as built (its standard values when chosen) against the measurement.
void diagnose_pads(Report& report) {
  // Dereferenced without a check because build_report calls this only when a diagnosis is asked
  // for.
  const DiagnoseOptions& options = *report.options.diagnose;
  report.kind = ReportKind::kDiagnose;
  for (DesignStep& step : report.steps)
    for (PadReport& pad : step.pads) {
      DiagnosisRequest request{pad.built(), pad.built_parasitics(options.parasitics),
                               options.package, options.tolerance, options.fit_inductance};
      Checked<Diagnosis> diagnosis = diagnose(request, options.measured);
      // A failed diagnosis leaves the pad without one and adds the reason to its notes, so the
      // other pads are still diagnosed.
      if (diagnosis)
        pad.diagnosis = std::move(*diagnosis);
      else
        pad.notes.push_back(diagnosis.reason());
    }
}

}  // namespace

Report build_report(const BuildJob& job) {
  // BuildJob holds either a DesignJob or an AnalyseJob, so anything that is not a design is read
  // as an analysis.
  Report report = std::holds_alternative<DesignJob>(job)
                      ? design_report(std::get<DesignJob>(job))
                      : analyse_report(std::get<AnalyseJob>(job));
  if (report.options.diagnose)
    diagnose_pads(report);
  return report;
}

}  // namespace padtool

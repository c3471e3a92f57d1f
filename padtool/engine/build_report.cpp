#include "padtool/engine/build_report.hpp"

#include "design/pad_design.hpp"
#include "padtool/engine/pad_report.hpp"
#include "padtool/network/network_evaluation.hpp"

namespace padtool {

namespace {

Report design_report(const DesignJob& job) {
  Report report;
  report.kind = job.ways ? ReportKind::kSplitter : ReportKind::kDesign;
  report.ways = job.ways;
  report.source = job.source;
  report.load = job.load;
  report.series = job.series;
  report.options = job.options;
  const padcalc::SourceLoadLosses losses = padcalc::source_load_losses(job.source, job.load);
  report.sweep = std::holds_alternative<LossSweep>(job.loss);
  report.minimum_loss = std::holds_alternative<MinimumLoss>(job.loss);
  for (const Real loss : job.losses) {
    DesignStep step{loss, losses.DBMINLOSS, losses.DBMISMATCH, {}};
    const PadSettings settings{job.series, job.legs, loss, losses.DBMINLOSS, &report.options};
    DesignOptions design = job.design;
    design.minimum_loss = report.minimum_loss;
    for (const Topology* topology : job.topologies) {
      const PadNetwork exact = designed_network(*topology, job.source, job.load, loss, design);
      step.pads.push_back(pad_report(exact, settings, true));
    }
    report.steps.push_back(std::move(step));
  }
  return report;
}

Report analyse_report(const AnalyseJob& job) {
  Report report;
  report.kind = ReportKind::kAnalyse;
  report.source = job.network.source;
  report.load = job.network.load;
  report.options = job.options;
  const padcalc::SourceLoadLosses losses = padcalc::source_load_losses(report.source, report.load);
  const Real attenuation = attenuation_db(job.network);
  DesignStep step{attenuation, losses.DBMINLOSS, losses.DBMISMATCH, {}};
  const PadSettings settings{std::nullopt, 1, attenuation, losses.DBMINLOSS, &report.options};
  step.pads.push_back(pad_report(job.network, settings, false));
  report.steps.push_back(std::move(step));
  return report;
}

}  // namespace

Report build_report(const BuildJob& job) {
  if (const auto* design = std::get_if<DesignJob>(&job))
    return design_report(*design);
  return analyse_report(std::get<AnalyseJob>(job));
}

}  // namespace padtool

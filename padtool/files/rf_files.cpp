/*
 * Chooses the pads to write, which are the first attenuation's pads that have a response, and
 * names a file per pad. describe builds the text used as both file comment and plot title.
 * Touchstone version 1 output is renormalised when a port's reference differs, and plot data
 * becomes gnuplot scripts. A diagnose run instead writes the fitted model of each diagnosed pad.
 */
#include "padtool/files/rf_files.hpp"

#include "numeric/number_echo.hpp"
#include "padtool/figures/run_figures.hpp"
#include "padtool/files/svg_plot.hpp"
#include "padtool/files/touchstone.hpp"
#include "padtool/parts/band_search.hpp"
#include "padtool/parts/percentiles.hpp"
#include "padtool/text/number_text.hpp"

namespace padtool {

namespace {

// Only the first step is used; with no steps the list is empty.
std::vector<const PadReport*> swept_pads(const Report& report) {
  std::vector<const PadReport*> pads;
  if (!report.steps.empty())
    for (const PadReport& pad : report.steps.front().pads)
      if (pad.response)
        pads.push_back(&pad);
  return pads;
}

// The key is added only when there is more than one pad, so a single pad keeps the user's path
// unchanged.
std::string path_for(const std::string& path, const PadReport& pad, std::size_t pads) {
  return pads > 1 ? marked_path(path, std::string("-").append(pad.exact.topology->key)) : path;
}

// The run figure must hold a number under this name, since the result of number is dereferenced
// without a check.
std::string ohms(const Figure& run, std::string_view name) {
  return padcalc::format_real(*number(run.value_of(name)), 0, 1);
}

// "T pad, E24 values, 0603 parts (L 500.0 pH, C 50.00 fF), 50.0 ohm to 50.0 ohm": the values
// are the standard ones, or the run's (run_figures.hpp: "exact", "given").
std::string describe(const Report& report, const PadReport& pad) {
  const RfOptions& rf = *report.options.rf;
  const Figure run = run_figures(report);
  std::string text = std::string(pad.exact.topology->name) + " pad, ";
  // Without standard values the run's "values" figure must hold a string, or std::get throws.
  text += pad.standard ? std::string(e_series_name(pad.standard->series)) + " values"
                       : std::get<std::string>(run.value_of("values")) + " values";
  if (pad.band) {
    text += ", built for the band:";
    const BandBuild& best = pad.band->best;
    // Only parts that were given a chosen value are listed, each with its value's label and
    // package name.
    for (std::size_t i = 0; i < best.values.size(); ++i)
      if (best.values[i])
        text.append(" ")
            .append(pad.exact.topology->parts[i].name)
            .append(" ")
            .append(best.values[i]->label())
            .append(" ")
            .append(best.packages[i].name);
    if (best.capacitor)
      text.append(" ")
          .append(kCompensationName)
          .append(" ")
          .append(engineering(best.capacitor->farad, "F"))
          .append(" across ")
          .append(pad.exact.topology->parts[best.capacitor->part].name);
    text += ", ";
  } else {
    text += ", " + parts_label(rf) + " (L " + engineering(rf.parasitics.series_henry, "H") +
            ", C " + engineering(rf.parasitics.parallel_farad, "F") + "), ";
  }
  text += ohms(run, "source_ohms") + " ohm to " + ohms(run, "load_ohms") + " ohm";
  return text;
}

PlotData plot_data(const Report& report, const PadReport& pad, const std::string& path) {
  const RfOptions& rf = *report.options.rf;
  PlotData plot;
  plot.format = plot_format(path).value_or(PlotFormat::kSvg);
  plot.title = "padtool: " + describe(report, pad);
  // A pad built for a band is held to the attenuation asked for, and its band is on target.
  plot.limits_about_db =
      pad.band ? pad.band->target_db : Extended(pad.response->summary.dc.attenuation_db);
  plot.flatness_db = rf.limits.flatness_db;
  plot.return_loss_limit_db = rf.limits.return_loss_db;
  // Without a band, the summary must have at least one flat band. A band edge is drawn only when
  // the flat band stops short of the sweep's end.
  if (const FlatBand& band = pad.band ? pad.band->best.band : pad.response->summary.flat.front();
      !band.whole_sweep)
    plot.band_edge_hz = band.up_to_hz;
  plot.spacing = report.options.rf->grid.spacing;
  plot.hz = pad.response->sweep.hz;
  plot.points = sweep_figures(pad.response->sweep);
  // With 5 and 95 as the outer percentiles and 1000 trials, the label reads "percentiles 5 to 95
  // of 1000 trials".
  if (pad.response_spread) {
    plot.band = *pad.response_spread;
    plot.band_label = "percentiles " + std::to_string(kReportedPercentiles.front()) + " to " +
                      std::to_string(kReportedPercentiles.back()) + " of " +
                      std::to_string(pad.response_spread->trials) + " trials";
  }
  return plot;
}

// diagnose: the fitted model of each diagnosed pad at the measured frequencies, its ports
// referred to the measurement's references.
std::vector<PadFile> fitted_model_files(const Report& report, const std::string& path) {
  std::vector<PadFile> files;
  const std::vector<double>& measured = report.options.diagnose->measured.hz;
  // The measured frequencies are widened to Extended so the fitted network is swept at exactly
  // those points.
  const std::vector<Extended> hz(measured.begin(), measured.end());
  for (const PadReport& pad : report.steps.front().pads) {
    if (!pad.diagnosis)
      continue;
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) of a literal added to a
    // string.
    std::string comment = "padtool: the ";
    comment += pad.exact.topology->name;
    comment += " pad fitted to its measurement:";
    for (const PartDiagnosis& part : pad.diagnosis->parts) {
      comment += ' ';
      comment += part.name;
      comment += ' ';
      // Each fitted resistance is written to six significant digits.
      comment += significant(Extended(part.fitted_ohm), 6);
    }
    files.push_back({path, touchstone_text(sweep_network(pad.diagnosis->fitted, hz), comment,
                                           report.options.touchstone.version)});
  }
  return files;
}

}  // namespace

std::vector<PadFile> touchstone_files(const Report& report, const std::string& path) {
  // A diagnose run writes only fitted models, never the swept pads.
  if (report.options.diagnose)
    return fitted_model_files(report, path);
  const TouchstoneSettings& settings = report.options.touchstone;
  const std::vector<const PadReport*> pads = swept_pads(report);
  std::vector<PadFile> files;
  for (const PadReport* pad : pads) {
    std::string comment = "padtool: " + describe(report, *pad);
    const NetworkSweep& sweep = pad->response->sweep;
    // Versions other than 1.1 carry each port's own reference, so the sweep is written as it
    // stands.
    if (settings.version != TouchstoneVersion::kOne) {
      files.push_back(
          {path_for(path, *pad, pads.size()), touchstone_text(sweep, comment, settings.version)});
      continue;
    }
    // The reference is the one set in the settings, or the source resistance when none is set.
    const Extended ohms = settings.reference_ohms.value_or(Extended(report.source));
    // When every port already uses that reference, no new solve is needed.
    if (all_referred_to(sweep, ohms)) {
      files.push_back({path_for(path, *pad, pads.size()),
                       touchstone_text(sweep, comment, TouchstoneVersion::kOne)});
      continue;
    }
    // The network is rebuilt with the parasitics and swept again at the same frequencies with
    // every port set to `ohms`. Each original termination is recorded first, so the comment can
    // read, for example, "50.0 ohm at in, 75.0 ohm at out".
    RfNetwork network = pad->built_rf(report.options.rf->parasitics);
    std::string terminations;
    for (std::size_t k = 0; k < network.ports.size(); ++k) {
      // A separator goes before every port except the first.
      terminations += (k ? ", " : "") +
                      padcalc::format_real(network.ports[k].reference_ohms, 0, 1) + " ohm at " +
                      std::string(pad->exact.topology->ports[k].name);
      network.ports[k].reference_ohms = ohms;
    }
    comment += "\nrenormalised: every port referred to " + padcalc::format_real(ohms, 0, 1) +
               " ohm (its terminations: " + terminations + ")";
    files.push_back(
        {path_for(path, *pad, pads.size()),
         touchstone_text(sweep_network(network, sweep.hz), comment, TouchstoneVersion::kOne)});
  }
  return files;
}

// The path is passed on so plot_data can take the output format from its extension.
std::vector<PadFile> plot_scripts(const Report& report, const std::string& path) {
  const std::vector<const PadReport*> pads = swept_pads(report);
  std::vector<PadFile> files;
  for (const PadReport* pad : pads)
    files.push_back(
        {path_for(path, *pad, pads.size()), gnuplot_script(plot_data(report, *pad, path))});
  return files;
}

}  // namespace padtool

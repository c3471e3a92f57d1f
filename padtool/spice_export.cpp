/*
 * Builds the SPICE netlist of a report. It takes the pads of the report's first step and drops any
 * pad with a resistor flagged negative. Each remaining pad is labelled with its topology, where
 * its values come from and its built attenuation. The pads go to spice_netlist together with a
 * title giving the source and load resistances.
 */
#include "padtool/spice_export.hpp"

#include <algorithm>
#include <vector>

#include "numeric/number_echo.hpp"
#include "padtool/spice_netlist.hpp"

namespace padtool {

namespace {

std::string describe(const PadReport& pad, const Report& report) {
  std::string text = std::string(topology_name(pad.exact.topology)) + " pad, ";
  // Standard values are named by their E series; otherwise a design reports exact values and an
  // analysis reports the values it was given.
  text += pad.standard
              ? std::string(e_series_name(pad.standard->series)) + " values"
              : std::string(report.kind == ReportKind::kDesign ? "exact values" : "given values");
  text += ", " + padcalc::format_real(pad.built_figures().attenuation_db, 0, 3) + " dB";
  return text;
}

}  // namespace

std::string report_netlist(const Report& report) {
  // Only the first step's pads are written, so the report must have at least one step.
  const DesignStep& step = report.steps.front();
  std::vector<SpicePad> pads;
  for (const PadReport& pad : step.pads) {
    const bool negative =
        std::any_of(pad.conditions.begin(), pad.conditions.end(),
                    [](ResistorCondition c) { return c == ResistorCondition::kNegative; });
    if (!negative)
      pads.push_back({pad.built(), describe(pad, report)});
  }
  const std::string title =
      "padtool " + std::string(report.kind == ReportKind::kDesign ? "design" : "analysis") +
      ": source " + padcalc::format_real(report.source, 0, 1) + " ohm, load " +
      padcalc::format_real(report.load, 0, 1) + " ohm";
  return spice_netlist(pads, title);
}

}  // namespace padtool

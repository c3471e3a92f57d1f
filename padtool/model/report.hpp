#pragma once
// Everything padtool has computed for one run, before it is written (figures/ names its
// figures; formats/ and files/ write them as a table, JSON, CSV or a SPICE netlist).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "padtool/diagnosis/diagnosis.hpp"
#include "padtool/model/build_job.hpp"
#include "padtool/model/check_failure.hpp"
#include "padtool/model/command.hpp"
#include "padtool/network/network_figures.hpp"
#include "padtool/parts/band_search.hpp"
#include "padtool/parts/monte_carlo.hpp"
#include "padtool/parts/power_budget.hpp"
#include "padtool/parts/power_rating.hpp"
#include "padtool/parts/resistor_condition.hpp"
#include "padtool/parts/response_spread.hpp"
#include "padtool/parts/standard_value_search.hpp"
#include "padtool/parts/thermal_rating.hpp"
#include "padtool/parts/tolerance_corners.hpp"
#include "padtool/rf/pad_response.hpp"

namespace padtool {

struct PadReport {
  PadNetwork exact;  // as designed by the calculator, or as given to analyse
  std::vector<ResistorCondition> conditions;  // part order; all usable for a given network
  NetworkFigures exact_figures;
  std::optional<StandardChoice> standard;  // with --optimise band: the best build's values
  std::optional<NetworkFigures> standard_figures;
  std::optional<BandDesign> band;           // with --optimise band: the builds for the band
  std::optional<NetworkSweep> plain_sweep;  // and the plain build's sweep, to compare
  // For the network as it is built: the standard values when chosen, else the exact ones.
  std::optional<PowerBudget> power;
  std::optional<PowerRating> rating;
  std::optional<PadThermal> thermal;  // with --ambient: the heat at the ambient
  std::optional<CornerSpread> corners;
  std::optional<MonteCarloSpread> monte_carlo;
  std::optional<PadResponse> response;             // with --freq: the sweep of the built pad
  std::optional<AttenuationBand> response_spread;  // and with --tolerance, for a plot
  std::vector<std::string> notes;
  std::optional<std::vector<CheckFailure>> check;  // with --check: what fails; empty: passes
  std::optional<Diagnosis> diagnosis;              // diagnose: the measured pad against this one

  const PadNetwork& built() const { return standard ? standard->network : exact; }
  const NetworkFigures& built_figures() const {
    return standard_figures ? *standard_figures : exact_figures;
  }
  /// False for a pad with a negative resistor: nothing of it can be built.
  bool buildable() const { return !has_negative_part(conditions); }
  /// How each part is built (part order): a resistor, or left out as a wire or an open.
  std::vector<PartBuild> part_builds() const;
  /// Per part, the fraction of its power the hottest part of it takes: 1 for a single part,
  /// larger / (sum) for a leg of two.
  std::vector<Extended> hottest_part_fractions() const;
  /// The built pad as the frequency analysis sees it: the parts the built pad leaves out as a
  /// wire or an open carry no parasitics; the others `parasitics`, or built for a band each
  /// those of its own size.
  RfNetwork built_rf(const Parasitics& parasitics) const;
  /// Each part's parasitics as built (part order).
  std::vector<Parasitics> built_parasitics(const Parasitics& parasitics) const;
};

/// How a parts list names the built value of part `index`: the standard value, or "wire" or
/// "open" for the resistor an L network leaves out.
std::string built_label(const PadReport& pad, std::size_t index);

/// One attenuation: the design for it (or, for analyse, the attenuation the network gives).
struct DesignStep {
  Real loss_db;
  Real minimum_loss_db;
  Real mismatch_loss_db;
  std::vector<PadReport> pads;
};

/// The command a report answers (command.hpp): design pads, analyse a network, or a splitter.
using ReportKind = Command;

struct Report {
  ReportKind kind = ReportKind::kDesign;
  bool given = false;  // the network was given (analyse, or diagnose with its values)
  Real source;
  Real load;
  bool sweep = false;
  bool minimum_loss = false;  // designed with --loss min
  int ways = 0;               // a splitter's outputs
  std::optional<ESeries> series;
  BuildOptions options;
  std::vector<DesignStep> steps;
};

}  // namespace padtool

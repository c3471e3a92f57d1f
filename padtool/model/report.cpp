/*
 * Answers per-part questions about a computed pad as it is built, each result in part order: how
 * each part is built, its parasitics, its hottest part's power fraction, the network for the
 * frequency analysis and a parts-list label. A band build, when present, decides the parasitics
 * and the RF network; otherwise the standard values do, and failing those the exact network.
 */
#include "padtool/model/report.hpp"

#include <algorithm>

namespace padtool {

// Only these two conditions mark a part left out; every other condition, a negative part included,
// becomes a part.
std::vector<PartBuild> PadReport::part_builds() const {
  std::vector<PartBuild> builds;
  for (const ResistorCondition c : conditions)
    builds.push_back(c == ResistorCondition::kVanishing      ? PartBuild::kWire
                     : c == ResistorCondition::kAtShuntLimit ? PartBuild::kOpen
                                                             : PartBuild::kPart);
  return builds;
}

std::vector<Parasitics> PadReport::built_parasitics(const Parasitics& parasitics) const {
  return band ? band->best.parasitics()
              : std::vector<Parasitics>(exact.resistors.size(), parasitics);
}

std::vector<Extended> PadReport::hottest_part_fractions() const {
  // Every part starts at 1, and only a standard leg of two parts changes it. For 100 and 300 ohms
  // the fraction is 300 / 400 = 0.75: the 300 takes it in series, the 100 in parallel.
  std::vector<Extended> fractions(exact.resistors.size(), 1.0_ext);
  if (standard)
    for (std::size_t i = 0; i < fractions.size(); ++i)
      if (const std::optional<Leg>& leg = standard->values[i]; leg && leg->second) {
        // In series each part takes its own share of the voltage, in parallel of the current:
        // either way the larger part's resistance over the sum in series, the smaller's in
        // parallel, which is the same larger / (sum).
        const Extended a = leg->first.ohms(), b = leg->second->ohms();
        fractions[i] = std::max(a, b) / (a + b);
      }
  return fractions;
}

RfNetwork PadReport::built_rf(const Parasitics& parasitics) const {
  if (band)
    return band_network(band->best, part_builds());
  // Without a band, only a two-part standard leg gets a pair, with its join; single parts and
  // exact values leave their slot empty.
  std::vector<std::optional<PartPair>> pairs(exact.resistors.size());
  if (standard)
    for (std::size_t i = 0; i < pairs.size(); ++i)
      if (const std::optional<Leg>& leg = standard->values[i]; leg && leg->second)
        pairs[i] = PartPair{leg->first.ohms(), leg->second->ohms(), leg->join == LegJoin::kSeries};
  return rf_network(built(), part_builds(), parasitics, pairs);
}

std::string built_label(const PadReport& pad, std::size_t index) {
  if (pad.standard && pad.standard->values[index])
    return pad.standard->values[index]->label();
  switch (pad.conditions[index]) {
    case ResistorCondition::kVanishing:
      return "wire";
    case ResistorCondition::kAtShuntLimit:
      return "open";
    default:
      return "";
  }
}

// kDesign, and any value outside the listed cases, reaches the return after the switch.
std::string_view command_name(ReportKind kind) {
  switch (kind) {
    case ReportKind::kAnalyse:
      return "analyse";
    case ReportKind::kSplitter:
      return "splitter";
    case ReportKind::kStep:
      return "step";
    case ReportKind::kDiagnose:
      return "diagnose";
    case ReportKind::kDesign:
      break;
  }
  return "design";
}

}  // namespace padtool

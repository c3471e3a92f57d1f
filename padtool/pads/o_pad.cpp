// The O pad, the balanced Pi: RA across the input wires, RB across the output wires, and RC
// split into RCp on the + wire and RCn on the - wire (balanced_design.hpp).
//
//   inp --+-- RCp --+-- outp
//         RA        RB
//   inn --+-- RCn --+-- outn
//
// No node is common to both ports. The design halves the calculator's Pi; the figures are the
// calculator's Pi analysis of the halves summed (balanced_analysis.hpp).
#include <array>

#include "padtool/pads/balanced_analysis.hpp"
#include "padtool/pads/balanced_design.hpp"
#include "padtool/pads/topology_entries.hpp"

namespace padtool {

namespace {

enum : NodeIndex { kInN, kInP, kOutP, kOutN };

constexpr std::array<std::string_view, 4> kNodes{"inn", "inp", "outp", "outn"};
constexpr std::array<Part, 4> kParts{{
    {"RA", kInP, kInN, Arm::kShunt, "shunt in"},
    {"RB", kOutP, kOutN, Arm::kShunt, "shunt out"},
    {"RCp", kInP, kOutP, Arm::kSeries, "series +"},
    {"RCn", kInN, kOutN, Arm::kSeries, "series -", 2},
}};
constexpr std::array<Port, 2> kPorts{
    {{"input", "in", kInP, kInN}, {"output", "out", kOutP, kOutN}}};

const HalvesMap& halves() {
  static const HalvesMap kMap{&pi_pad(), {{0, 0}, {1, 1}, {2, 3}}};
  return kMap;
}

std::vector<Real> design(Real source, Real load, Real db, const DesignOptions&) {
  const OPadDesign pad = design_o_pad(source, load, db);
  return {pad.input_shunt, pad.output_shunt, pad.series_half, pad.series_half};
}

}  // namespace

const Topology& o_pad() {
  static constexpr Topology kEntry{
      "O", "o", kNodes, kParts, kPorts, design, &BalancedAnalysis<halves>::kExact};
  return kEntry;
}

}  // namespace padtool

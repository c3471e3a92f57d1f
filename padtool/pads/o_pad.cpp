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
    {.name = "RA", .from = kInP, .to = kInN, .arm = Arm::kShunt, .place = "shunt in"},
    {.name = "RB", .from = kOutP, .to = kOutN, .arm = Arm::kShunt, .place = "shunt out"},
    {.name = "RCp", .from = kInP, .to = kOutP, .arm = Arm::kSeries, .place = "series +"},
    {.name = "RCn",
     .from = kInN,
     .to = kOutN,
     .arm = Arm::kSeries,
     .place = "series -",
     .same_as = 2},
}};
constexpr std::array<Port, 2> kPorts{
    {{.name = "input", .tag = "in", .plus = kInP, .minus = kInN},
     {.name = "output", .tag = "out", .plus = kOutP, .minus = kOutN}}};

constexpr BalancedAnalysis kExact{pi_pad};

std::vector<Real> design(const Topology&, Real source, Real load, Real db, const DesignOptions&) {
  const OPadDesign pad = design_o_pad(source, load, db);
  return {pad.input_shunt, pad.output_shunt, pad.series_half, pad.series_half};
}

}  // namespace

const Topology& o_pad() {
  static constexpr Topology kEntry{.name = "O",
                                   .key = "o",
                                   .nodes = kNodes,
                                   .parts = kParts,
                                   .ports = kPorts,
                                   .design = design,
                                   .exact = &kExact};
  return kEntry;
}

}  // namespace padtool

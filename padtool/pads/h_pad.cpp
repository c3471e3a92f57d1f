// The H pad, the balanced T: R1 split into R1p on the + wire and R1n on the - wire, R2 likewise
// into R2p and R2n, and the shunt R3 whole from wire to wire (balanced_design.hpp).
//
//   inp -- R1p --+-- R2p -- outp
//              midp
//                R3
//              midn
//   inn -- R1n --+-- R2n -- outn
//
// No node is common to both ports: the source drives inp against inn and the load sits across
// outp and outn. The design halves the calculator's T; the figures are the calculator's T
// analysis of the halves summed (balanced_analysis.hpp).
#include <array>

#include "padtool/pads/balanced_analysis.hpp"
#include "padtool/pads/balanced_design.hpp"
#include "padtool/pads/topology_entries.hpp"

namespace padtool {

namespace {

enum : NodeIndex { kInN, kInP, kMidP, kMidN, kOutP, kOutN };

constexpr std::array<std::string_view, 6> kNodes{"inn", "inp", "midp", "midn", "outp", "outn"};
constexpr std::array<Part, 5> kParts{{
    {.name = "R1p", .from = kInP, .to = kMidP, .arm = Arm::kSeries, .place = "series in +"},
    {.name = "R1n",
     .from = kInN,
     .to = kMidN,
     .arm = Arm::kSeries,
     .place = "series in -",
     .same_as = 0},
    {.name = "R2p", .from = kMidP, .to = kOutP, .arm = Arm::kSeries, .place = "series out +"},
    {.name = "R2n",
     .from = kMidN,
     .to = kOutN,
     .arm = Arm::kSeries,
     .place = "series out -",
     .same_as = 2},
    {.name = "R3", .from = kMidP, .to = kMidN, .arm = Arm::kShunt, .place = "shunt"},
}};
constexpr std::array<Port, 2> kPorts{
    {{.name = "input", .tag = "in", .plus = kInP, .minus = kInN},
     {.name = "output", .tag = "out", .plus = kOutP, .minus = kOutN}}};

constexpr BalancedAnalysis kExact{t_pad};

std::vector<Real> design(const Topology&, Real source, Real load, Real db, const DesignOptions&) {
  const HPadDesign pad = design_h_pad(source, load, db);
  return {pad.input_half, pad.input_half, pad.output_half, pad.output_half, pad.shunt};
}

}  // namespace

const Topology& h_pad() {
  static constexpr Topology kEntry{.name = "H",
                                   .key = "h",
                                   .nodes = kNodes,
                                   .parts = kParts,
                                   .ports = kPorts,
                                   .design = design,
                                   .exact = &kExact};
  return kEntry;
}

}  // namespace padtool

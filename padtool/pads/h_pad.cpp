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
    {"R1p", kInP, kMidP, Arm::kSeries, "series in +"},
    {"R1n", kInN, kMidN, Arm::kSeries, "series in -", 0},
    {"R2p", kMidP, kOutP, Arm::kSeries, "series out +"},
    {"R2n", kMidN, kOutN, Arm::kSeries, "series out -", 2},
    {"R3", kMidP, kMidN, Arm::kShunt, "shunt"},
}};
constexpr std::array<Port, 2> kPorts{
    {{"input", "in", kInP, kInN}, {"output", "out", kOutP, kOutN}}};

const HalvesMap& halves() {
  static const HalvesMap kMap{&t_pad(), {{0, 1}, {2, 3}, {4, 4}}};
  return kMap;
}

std::vector<Real> design(Real source, Real load, Real db, const DesignOptions&) {
  const HPadDesign pad = design_h_pad(source, load, db);
  return {pad.input_half, pad.input_half, pad.output_half, pad.output_half, pad.shunt};
}

}  // namespace

const Topology& h_pad() {
  static constexpr Topology kEntry{
      "H", "h", kNodes, kParts, kPorts, design, &BalancedAnalysis<halves>::kExact};
  return kEntry;
}

}  // namespace padtool

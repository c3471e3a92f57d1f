// The T pad: R1 in series from the input to the centre node, R2 in series from there to the
// output, R3 from the centre node to the common return.
//
// Its figures are the calculator's: the design is design_t_pad, attenuation and shares are the
// calculator's T network analysis (stored reals), and the port resistances are the closed forms
//
//   input  = R1 + R3 || (R2 + RL)        output = R2 + R3 || (R1 + RS)
//
// with a || b = a b / (a + b), in extended precision from the stored values. Worked example: the
// 50-ohm 10 dB pad R1 = R2 = 25.97469266, R3 = 35.13641845 shows 50.0000000 ohms at both ports;
// with R3 = 33 the input shows 48.98154679 ohms.
#include <array>

#include "analysis/network_analysis.hpp"
#include "design/pad_design.hpp"
#include "padtool/network/pad_network.hpp"
#include "padtool/network/parallel.hpp"
#include "padtool/pads/closed_forms.hpp"
#include "padtool/pads/topology_entries.hpp"

namespace padtool {

namespace {

enum : NodeIndex { kCom, kIn, kOut, kMid };

constexpr std::array<std::string_view, 4> kNodes{"com", "in", "out", "mid"};
constexpr std::array<Part, 3> kParts{{
    {.name = "R1", .from = kIn, .to = kMid, .arm = Arm::kSeries, .place = "series in"},
    {.name = "R2", .from = kMid, .to = kOut, .arm = Arm::kSeries, .place = "series out"},
    {.name = "R3", .from = kMid, .to = kCom, .arm = Arm::kShunt, .place = "shunt"},
}};
constexpr std::array<Port, 2> kPorts{
    {{.name = "input", .tag = "in", .plus = kIn, .minus = kCom},
     {.name = "output", .tag = "out", .plus = kOut, .minus = kCom}}};

padcalc::TNetwork calculator_network(const PadNetwork& n) {
  return {n.source, n.load, n.resistors[0], n.resistors[1], n.resistors[2]};
}

std::vector<Real> design(const Topology&, Real source, Real load, Real db, const DesignOptions&) {
  const padcalc::TPadDesign pad = padcalc::design_t_pad(source, load, db);
  return {pad.R1, pad.R2, pad.R3};
}

Real attenuation(const PadNetwork& network) {
  return padcalc::t_network_decibels(calculator_network(network));
}

std::vector<Real> shares(const PadNetwork& network) {
  const padcalc::TShares p = padcalc::t_network_shares(calculator_network(network));
  return {p.P1, p.P2, p.P3};
}

Extended port_ohms(const PadNetwork& network, std::size_t port) {
  // The series arm on the driven side, then the shunt across the far arm and its termination.
  const Extended r1 = network.resistors[0], r2 = network.resistors[1], r3 = network.resistors[2];
  if (port == 0)
    return r1 + parallel(r3, r2 + Extended(network.load));
  return r2 + parallel(r3, r1 + Extended(network.source));
}

constexpr ClosedForms kExact{attenuation, shares, port_ohms};

}  // namespace

const Topology& t_pad() {
  static constexpr Topology kEntry{.name = "T",
                                   .key = "t",
                                   .nodes = kNodes,
                                   .parts = kParts,
                                   .ports = kPorts,
                                   .design = design,
                                   .exact = &kExact};
  return kEntry;
}

}  // namespace padtool

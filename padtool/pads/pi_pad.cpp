// The Pi pad: RA across the input, RC in series from the input to the output, RB across the
// output.
//
// Its figures are the calculator's: the design is design_pi_pad, attenuation and shares are the
// calculator's Pi network analysis (stored reals), and the port resistances are the closed forms
//
//   input  = RA || (RC + RB || RL)       output = RB || (RC + RA || RS)
//
// with a || b = a b / (a + b), in extended precision from the stored values. Worked example: the
// 50-ohm 10 dB pad RA = RB = 96.24752956, RC = 71.15124735 shows 50 ohms at both ports; with
// RC = 68 the input shows 49.26079116 ohms.
#include <array>

#include "analysis/network_analysis.hpp"
#include "design/pad_design.hpp"
#include "padtool/network/pad_network.hpp"
#include "padtool/network/parallel.hpp"
#include "padtool/pads/closed_forms.hpp"
#include "padtool/pads/topology_entries.hpp"

namespace padtool {

namespace {

enum : NodeIndex { kCom, kIn, kOut };

constexpr std::array<std::string_view, 3> kNodes{"com", "in", "out"};
constexpr std::array<Part, 3> kParts{{
    {.name = "RA", .from = kIn, .to = kCom, .arm = Arm::kShunt, .place = "shunt in"},
    {.name = "RB", .from = kOut, .to = kCom, .arm = Arm::kShunt, .place = "shunt out"},
    {.name = "RC", .from = kIn, .to = kOut, .arm = Arm::kSeries, .place = "series"},
}};
constexpr std::array<Port, 2> kPorts{
    {{.name = "input", .tag = "in", .plus = kIn, .minus = kCom},
     {.name = "output", .tag = "out", .plus = kOut, .minus = kCom}}};

padcalc::PiNetwork calculator_network(const PadNetwork& n) {
  return {n.source, n.load, n.resistors[0], n.resistors[1], n.resistors[2]};
}

std::vector<Real> design(const Topology&, Real source, Real load, Real db, const DesignOptions&) {
  const padcalc::PiPadDesign pad = padcalc::design_pi_pad(source, load, db);
  return {pad.RA, pad.RB, pad.RC};
}

Real attenuation(const PadNetwork& network) {
  return padcalc::pi_network_decibels(calculator_network(network));
}

std::vector<Real> shares(const PadNetwork& network) {
  const padcalc::PiShares p = padcalc::pi_network_shares(calculator_network(network));
  return {p.PA, p.PB, p.PC};
}

Extended port_ohms(const PadNetwork& network, std::size_t port) {
  // The shunt on the driven side across the series arm and the far shunt with its termination.
  const Extended ra = network.resistors[0], rb = network.resistors[1], rc = network.resistors[2];
  if (port == 0)
    return parallel(ra, rc + parallel(rb, Extended(network.load)));
  return parallel(rb, rc + parallel(ra, Extended(network.source)));
}

constexpr ClosedForms kExact{attenuation, shares, port_ohms};

}  // namespace

const Topology& pi_pad() {
  static constexpr Topology kEntry{.name = "Pi",
                                   .key = "pi",
                                   .nodes = kNodes,
                                   .parts = kParts,
                                   .ports = kPorts,
                                   .design = design,
                                   .exact = &kExact};
  return kEntry;
}

}  // namespace padtool

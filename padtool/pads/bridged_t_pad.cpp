// The bridged-T pad between equal resistances Z: R1 and R2 of Z in series from the input to the
// centre node and on to the output, the bridge R3 from input to output across them, and the
// shunt R4 from the centre node to the common return (bridged_t_design.hpp).
//
//   in --+-- R1 --+-- R2 --+-- out
//        |       mid       |
//        +------- R3 ------+
//                 R4
//   com ----------+----------- com
//
// Its figures come from the nodal solve. Its design needs source = load: otherwise no pair of
// dual bridge and shunt matches both ports, and the request is refused.
#include <array>

#include "numeric/number_echo.hpp"
#include "padtool/network/pad_network.hpp"
#include "padtool/pads/bridged_t_design.hpp"
#include "padtool/pads/topology_entries.hpp"

namespace padtool {

namespace {

enum : NodeIndex { kCom, kIn, kOut, kMid };

constexpr std::array<std::string_view, 4> kNodes{"com", "in", "out", "mid"};
constexpr std::array<Part, 4> kParts{{
    {.name = "R1", .from = kIn, .to = kMid, .arm = Arm::kSeries, .place = "series in"},
    {.name = "R2", .from = kMid, .to = kOut, .arm = Arm::kSeries, .place = "series out"},
    {.name = "R3", .from = kIn, .to = kOut, .arm = Arm::kSeries, .place = "bridge"},
    {.name = "R4", .from = kMid, .to = kCom, .arm = Arm::kShunt, .place = "shunt"},
}};
constexpr std::array<Port, 2> kPorts{
    {{.name = "input", .tag = "in", .plus = kIn, .minus = kCom},
     {.name = "output", .tag = "out", .plus = kOut, .minus = kCom}}};

std::vector<Real> design(const Topology&, Real source, Real, Real db, const DesignOptions&) {
  const BridgedTDesign pad = design_bridged_t(source, db);
  return {pad.series, pad.series, pad.bridge, pad.shunt};
}

Checked<void> limit(Real source, Real load, Real, const DesignOptions&) {
  if (source == load)
    return {};
  return Reason{"the bridged-T pad needs equal source and load resistances, not " +
                padcalc::format_real(source, 0, 1) + " and " + padcalc::format_real(load, 0, 1) +
                " ohm"};
}

}  // namespace

const Topology& bridged_t_pad() {
  static constexpr Topology kEntry{.name = "Bridged-T",
                                   .key = "bridged-t",
                                   .nodes = kNodes,
                                   .parts = kParts,
                                   .ports = kPorts,
                                   .design = design,
                                   .design_limit = limit};
  return kEntry;
}

}  // namespace padtool

// The L pads (l_pad_design.hpp): Rs in series from input to output and Rp across one side, in
// two layouts, one entry each. "l" keeps Rs at the input and Rp across the output; "l-load"
// has Rp across the input and Rs towards the output.
//
//   l:       in -- Rs --+-- out        l-load:  in --+-- Rs -- out
//                       Rp                          Rp
//            com -------+-- com                com --+-------- com
//
// The series resistor sits on the matched side of a pad matched on one side only, and on the
// side of the larger resistance of the minimum-loss pad matched both ways; so the design of "l"
// chooses its layout (topology.hpp, `choose`), and "l-load" serves for the layout it chooses
// and for analysing a given L of that layout. Both list Rs first, so the design's values fit
// either. Figures come from the nodal solve.
#include <array>
#include <variant>

#include "numeric/number_echo.hpp"
#include "padtool/network/pad_network.hpp"
#include "padtool/pads/l_pad_design.hpp"
#include "padtool/pads/topology_entries.hpp"

namespace padtool {

namespace {

enum : NodeIndex { kCom, kIn, kOut };

constexpr std::array<std::string_view, 3> kNodes{"com", "in", "out"};
constexpr std::array<Part, 2> kSourceSide{{
    {.name = "Rs", .from = kIn, .to = kOut, .arm = Arm::kSeries, .place = "series in"},
    {.name = "Rp", .from = kOut, .to = kCom, .arm = Arm::kShunt, .place = "shunt out"},
}};
constexpr std::array<Part, 2> kLoadSide{{
    {.name = "Rs", .from = kIn, .to = kOut, .arm = Arm::kSeries, .place = "series out"},
    {.name = "Rp", .from = kIn, .to = kCom, .arm = Arm::kShunt, .place = "shunt in"},
}};
constexpr std::array<Port, 2> kPorts{
    {{.name = "input", .tag = "in", .plus = kIn, .minus = kCom},
     {.name = "output", .tag = "out", .plus = kOut, .minus = kCom}}};

std::optional<Real> asked_loss(Real db, const DesignOptions& options) {
  return options.minimum_loss ? std::nullopt : std::optional<Real>(db);
}

std::vector<Real> design(const Topology&, Real source, Real load, Real db,
                         const DesignOptions& options) {
  const auto pad = design_l_pad(source, load, asked_loss(db, options), options.matched);
  // A request below the least loss is refused before it is designed (`limit`); were it not, the
  // one-side formulas would be asked for it as they stand.
  const LPadDesign d = std::holds_alternative<LPadDesign>(pad)
                           ? std::get<LPadDesign>(pad)
                           : design_one_side_l(source, load, db, options.matched);
  return {d.series, d.shunt};
}

Checked<void> limit(Real source, Real load, Real db, const DesignOptions& options) {
  const auto pad = design_l_pad(source, load, asked_loss(db, options), options.matched);
  const auto* shortfall = std::get_if<LPadShortfall>(&pad);
  if (!shortfall)
    return {};
  return Reason{"the L pad matched at the " +
                std::string(shortfall->matched == PadSide::kSource ? "source" : "load") +
                " needs more than " + padcalc::format_real(shortfall->least_loss_db, 0, 3) +
                " dB between " + padcalc::format_real(source, 0, 1) + " and " +
                padcalc::format_real(load, 0, 1) + " ohm"};
}

const Topology& layout(Real source, Real load, const DesignOptions& options) {
  PadSide side = options.matched;
  if (options.minimum_loss)
    if (const auto both_ways = design_minimum_loss_l(source, load))
      side = both_ways->series_side;
  return side == PadSide::kSource ? l_pad() : l_load_pad();
}

}  // namespace

const Topology& l_pad() {
  static constexpr Topology kEntry{.name = "L",
                                   .key = "l",
                                   .nodes = kNodes,
                                   .parts = kSourceSide,
                                   .ports = kPorts,
                                   .design = design,
                                   .design_limit = limit,
                                   .choose = layout};
  return kEntry;
}

const Topology& l_load_pad() {
  static constexpr Topology kEntry{
      .name = "L", .key = "l-load", .nodes = kNodes, .parts = kLoadSide, .ports = kPorts};
  return kEntry;
}

}  // namespace padtool

#pragma once
// A topology: one entry of padtool's table of pads (topology_table.hpp). Everything padtool
// knows about a kind of pad is here, so that every computation and every writer works from the
// entry and none branches on which pad it has.
//
// Nodes. A topology names its nodes (the names are the SPICE node names of its subcircuit).
//   Node 0 is the common return ("com") of a pad whose ports share it; a balanced pad lists its
//   own nodes and need not use node 0 at all. The nodes are listed from the input towards the
//   output, so that a netlist that follows the list reads in the direction of the signal.
//
// Parts. Each part is one resistor between two nodes, named as the reports name it ("R1",
//   "RA"), and in the order the reports list them. `from` is the node nearer the input. A part
//   lies in series (in the signal path between the ports) or in shunt (across the path, to the
//   return); the tolerance reasoning and the design checks use that. Any number of parts.
//
// Ports. A port is a pair of nodes (plus, minus); a grounded pad's ports have the common return
//   as minus, a balanced pad's do not. Port 0 is the input, driven from the source through the
//   source resistance; every other port is terminated by the load resistance (pad_network.hpp).
//   The attenuation is taken from port 0 to port 1.
//
// Design. `design`, when present, turns source, load and attenuation (and the options of
//   design_options below) into the exact part values (in part order); an entry without one can
//   only be analysed. `design_limit`, when present, tells why a request lies outside what the
//   design can do (a bridged-T between unequal resistances); `choose`, when present, picks the
//   entry whose layout the design's values are for (the L pad puts its series resistor on one
//   side or the other).
//
// Ganged parts. A part whose `same_as` names another part always takes that part's value: the
//   two halves of a balanced pad's series resistor, the arms of a splitter. A design gives both
//   the same value and the standard value search chooses one value for the gang; tolerance
//   still moves each part on its own, as each is a resistor of its own.
//
// A topology's own figures. `extra`, when present, adds figures that only it has (a splitter's
//   isolation between outputs), each a name and a value of the network.
//
// Alike parts. `alike`, when present, lists parts with one port each (`alike_ports`, in the
//   same order) that the network cannot tell apart: swapping two of them together with their
//   ports leaves the network as it was (a splitter's output arms). The first of them leads to
//   port 1, where the attenuation is taken; of the rest only how many are at a value matters,
//   not which, and each of their ports sees what the first one's does.
//
// Exact analysis. Every network can be evaluated by the nodal solve (nodal_evaluation.hpp). An
//   entry whose figures the calculator itself computes (T and Pi) supplies them here instead,
//   so that padtool reports the calculator's stored reals digit for digit
//   (network_evaluation.hpp chooses).
//
//   T:   in -- R1 --+-- R2 -- out        Pi:  in --+-- RC --+-- out
//                  mid                             |        |
//                   R3                             RA       RB
//   com ------------+-------- com        com ------+--------+-- com

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/real.hpp"
#include "padtool/text/checked.hpp"

namespace padtool {

using padcalc::Extended;
using padcalc::Real;

using NodeIndex = std::size_t;

enum class Arm { kSeries, kShunt };

inline constexpr int kNotGanged = -1;

struct Part {
  std::string_view name;     // "R1": the name every report and netlist gives the part
  NodeIndex from;            // the node nearer the input
  NodeIndex to;              // the other node
  Arm arm;                   // in the signal path, or across it
  std::string_view place;    // where it sits, for the caption and help: "series in", "shunt"
  int same_as = kNotGanged;  // the earlier part whose value this one always takes
};

struct Port {
  std::string_view name;  // "input", "output": JSON keys and the table's port lines
  std::string_view tag;   // "in", "out": CSV column names and the tolerance rows
  NodeIndex plus;
  NodeIndex minus;
};

struct PadNetwork;

/// A side of a pad: where its source or its load is.
enum class PadSide { kSource, kLoad };

/// What a design may take beside source, load and attenuation.
struct DesignOptions {
  PadSide matched = PadSide::kSource;  // the side a pad matched on one side only matches
  bool minimum_loss = false;           // the minimum-loss pad was asked for (--loss min)
};

struct Topology;

/// The exact part values of a pad for `db` between source and load, in part order; `db` is
/// used as it stands (no clamp).
using DesignFunction = std::vector<Real> (*)(const Topology& self, Real source, Real load, Real db,
                                             const DesignOptions& options);

/// Fine, or why the entry cannot be designed for this request (one line).
using DesignLimit = Checked<void> (*)(Real source, Real load, Real db,
                                      const DesignOptions& options);

/// The entry whose layout the design's values are for.
using LayoutChoice = const Topology& (*)(Real source, Real load, const DesignOptions& options);

/// A figure in dB only some topologies have: its name (JSON key and CSV column), the table's
/// label, and its value for a network.
struct ExtraFigure {
  std::string_view name;     // "isolation_db"
  std::string_view heading;  // "isolation"
  Extended (*value)(const PadNetwork& network);
};

/// Closed forms that replace the nodal evaluation for an entry: the attenuation in dB (power
/// entering the pad over power in the load), each part's share of the input power in percent
/// (part order), and the resistance seen into a port with every other port terminated. Each
/// entry that has them is one implementation (t_pad.cpp, balanced_analysis.hpp, ...).
class ExactAnalysis {
 public:
  virtual Real attenuation_db(const PadNetwork& network) const = 0;
  virtual std::vector<Real> shares_percent(const PadNetwork& network) const = 0;
  virtual Extended port_resistance(const PadNetwork& network, std::size_t port) const = 0;

 protected:
  ~ExactAnalysis() = default;
};

struct Topology {
  std::string_view name;                          // "T", "Pi": in reports and JSON
  std::string_view key;                           // "t", "pi": options, SPICE node prefix
  std::span<const std::string_view> nodes;        // node names, from the input to the output
  std::span<const Part> parts;                    // in report order
  std::span<const Port> ports;                    // [0] input, [1] output
  DesignFunction design = nullptr;                // none: the entry can only be analysed
  const ExactAnalysis* exact = nullptr;           // none: the nodal evaluation
  DesignLimit design_limit = nullptr;             // none: every request can be designed
  LayoutChoice choose = nullptr;                  // none: the design's values are for this entry
  std::span<const ExtraFigure> extra = {};        // figures of this topology alone
  std::span<const std::size_t> alike = {};        // parts the network cannot tell apart
  std::span<const std::size_t> alike_ports = {};  // the port of each of them
};

/// "R1 series in, R2 series out, R3 shunt": each part's name and place.
std::string caption(const Topology& topology);

/// "R1,R2,R3": the part names as a list of values is typed.
std::string part_list(const Topology& topology);

}  // namespace padtool

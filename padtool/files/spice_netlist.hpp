#pragma once
// A SPICE netlist of built pads, ready to run (ngspice -b deck.cir): each pad is a subcircuit,
// placed twice, and a .control block runs the analyses and prints what they give:
//
//   forward test: a 1 V generator behind the source resistance drives the pad's input and the
//     load resistance terminates its output. With V(gen) = 1:
//       input current  I = (1 - V(in)) / RS,     input resistance = V(in) / I,
//       attenuation    = 10 log10( V(in) I / (V(out)^2 / RL) ) dB;
//   reverse test: the generator moved to the load side (behind RL) and the source resistance
//     terminating the input, which shows the output resistance V(rout) / ((1 - V(rout)) / RL).
//
// A network of more than two ports (a splitter) has every port but the driven one terminated:
// by the load resistance in the forward test, by the source resistance at the input and the
// load resistance at the others in the reverse test.
//
// The subcircuit is the topology's own (topology.hpp): its nodes by name, its pins the plus
// node of each port in port order and then the ports' minus nodes (".subckt t_pad in out com"),
// its parts node by node from the input, the shunt at a node before the series arm that leaves
// it (R1, R3, R2 for the T pad; RA, RC, RB for the Pi pad). A part built from two standard
// parts is one element per part (spice_leg.hpp). In each test the driven port's minus pin is
// ground. A grounded pad's other minus pins are that same node; a balanced pad's are not, and
// its other port floats on a node of its own (h_out_n), as a balanced line does: the voltage
// of such a port is V(h_out) - V(h_out_n).
//
// Node names carry the pad's prefix (its key, "-" made "_", and "_": "t_", "pi_",
// "bridged_t_"): t_gen, t_in, t_out for the forward test and t_rgen, t_rout, t_rin for the
// reverse test, and a splitter's outputs splitter_out1, splitter_out2, ... by their tags.
// Values are written with 15 significant digits in plain or exponent form, never with SPICE's
// letter multipliers (whose "M" means milli).
//
// A pad built for a band with a capacitor of compensation (band_search.hpp) has it as a part
// of its own, C1 (kCompensationName), across the part it bridges, after the pad's parts.
//
// With a frequency sweep (--freq) every part the pad is built from carries its parasitics
// (spice_parts.hpp: the resistor up to an inner node, its inductance on to the far node, the
// capacitance across both; each of a leg's two parts has its own; a part the pad leaves out as
// a wire or an open stays a plain resistor), every generator carries an AC amplitude of 1 V,
// and an AC analysis runs at each of padtool's own frequencies (written with every digit that
// makes each one exactly, so ngspice solves the very points of the sweep, log or linear). The
// S-parameters follow from the AC node voltages, port
// 1 referred to RS and port 2 to RL:
//   S11 = 2 V(in) - 1,   S21 = 2 V(out) sqrt(RS / RL),
//   S22 = 2 V(rout) - 1, S12 = 2 V(rin) sqrt(RL / RS).
// (For a balanced pad the output voltage is V(out) - V(out_n).)
//
// What ngspice prints: the operating point, each port's voltage and each pad's
// <prefix>attenuation_db, <prefix>input_ohm and <prefix>output_ohm as "name = value" lines;
// with a sweep, a table per pad with a row per frequency: frequency_hz and, for S11, S21, S12
// and S22, <prefix>db21 (20 log10 |S21|) and <prefix>ph21 (its phase in degrees).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "padtool/network/pad_network.hpp"
#include "padtool/parts/band_search.hpp"
#include "padtool/parts/legs.hpp"
#include "padtool/rf/rf_network.hpp"
#include "padtool/rf/rf_options.hpp"

namespace padtool {

struct SpicePad {
  PadNetwork network;
  std::string description;               // one line, for a comment above the subcircuit
  std::vector<std::optional<Leg>> legs;  // part order: the parts of each, or empty: the values
  std::vector<PartBuild> builds;       // part order: which parts are built (and so have parasitics)
  std::vector<Parasitics> parasitics;  // part order: each part's own (a pad built for a band,
                                       // whose sizes differ); empty: the sweep's for every part
  std::optional<Compensation> capacitor{};  // a pad built for a band: its compensation
};

/// The whole deck: `title` becomes the first line (which SPICE takes as the title); `rf`, when
/// present, adds the parasitics and the AC analysis.
std::string spice_netlist(std::span<const SpicePad> pads, std::string_view title,
                          const std::optional<RfOptions>& rf = std::nullopt);

/// The node prefix of a pad: "t_", "pi_", "bridged_t_".
std::string spice_prefix(const Topology& topology);

}  // namespace padtool

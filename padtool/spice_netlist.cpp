/*
 * Writes a SPICE deck for an operating-point analysis. It holds a title line, comments on reading
 * the results and, for each pad, a subcircuit of its three resistors with two test placements: one
 * driven from the source side and one from the load side. Node and element names carry the
 * topology's prefix, so a T pad and a pi pad can share one deck.
 */
#include "padtool/spice_netlist.hpp"

#include <cstdio>
#include <sstream>

namespace padtool {

namespace {

std::string number(Extended value) {
  char text[48];
  // %.15Lg writes at most 15 significant digits and switches to exponent form for very large or
  // very small values.
  std::snprintf(text, sizeof text, "%.15Lg", value);
  return text;
}

std::string one_line(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\n' || c == '\r')
      c = ' ';
  return out;
}

void write_subcircuit(std::ostringstream& deck, const PadNetwork& pad, const std::string& name) {
  const auto& names = resistor_names(pad.topology);
  const auto& r = pad.resistors;
  deck << ".subckt " << name << " in out com\n";
  // For T, the arms at index 0 and 1 run from in and out to the centre node mid, and index 2 runs
  // from mid to com. For pi, index 0 and 1 go from in and out to com, and index 2 is the series
  // arm from in to out.
  if (pad.topology == Topology::kT) {
    deck << names[0] << " in mid " << number(r[0]) << "\n";
    deck << names[2] << " mid com " << number(r[2]) << "\n";
    deck << names[1] << " mid out " << number(r[1]) << "\n";
  } else {
    deck << names[0] << " in com " << number(r[0]) << "\n";
    deck << names[2] << " in out " << number(r[2]) << "\n";
    deck << names[1] << " out com " << number(r[1]) << "\n";
  }
  deck << ".ends " << name << "\n";
}

void write_tests(std::ostringstream& deck, const PadNetwork& pad, const std::string& name,
                 std::string_view p) {
  const std::string rs = number(pad.source);
  const std::string rl = number(pad.load);
  deck << "* forward: generator and source resistance at the input, load at the output\n";
  // The reverse placement's nodes carry an extra r, so the two placements share only ground. With
  // the 1 V generator, for example RS = 50 ohm and V(in) = 0.5 V give I = 0.01 A and an input
  // resistance of 50 ohm.
  deck << "V" << p << "fwd " << p << "gen 0 DC 1\n";
  deck << "R" << p << "src " << p << "gen " << p << "in " << rs << "\n";
  deck << "X" << p << "fwd " << p << "in " << p << "out 0 " << name << "\n";
  deck << "R" << p << "load " << p << "out 0 " << rl << "\n";
  deck << "* reverse: generator behind the load resistance at the output, source resistance at "
          "the input\n";
  deck << "V" << p << "rev " << p << "rgen 0 DC 1\n";
  deck << "R" << p << "rload " << p << "rgen " << p << "rout " << rl << "\n";
  deck << "X" << p << "rev " << p << "rin " << p << "rout 0 " << name << "\n";
  deck << "R" << p << "rsrc " << p << "rin 0 " << rs << "\n";
}

}  // namespace

std::string_view spice_prefix(Topology topology) {
  return topology == Topology::kT ? "t_" : "pi_";
}

std::string spice_netlist(std::span<const SpicePad> pads, std::string_view title) {
  std::ostringstream deck;
  deck << one_line(title) << "\n";
  deck << "* Operating point: V(gen) = 1 V. Input current I = (1 - V(in)) / RS; input resistance\n"
          "* V(in) / I; attenuation 10 log10(V(in) I RL / V(out)^2) dB; output resistance\n"
          "* V(rout) RL / (1 - V(rout)).\n";
  for (const SpicePad& pad : pads) {
    const std::string_view prefix = spice_prefix(pad.network.topology);
    const std::string name = std::string(prefix) + "pad";
    deck << "\n* " << one_line(pad.description) << "\n";
    write_subcircuit(deck, pad.network, name);
    write_tests(deck, pad.network, name, prefix);
  }
  deck << "\n.op\n.end\n";
  return deck.str();
}

}  // namespace padtool

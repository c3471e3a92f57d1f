/*
 * Builds one SPICE deck for a run of pads: a title and reading notes, then for each pad a
 * subcircuit with a forward and a reverse test bench, an operating point, and with RF options an
 * AC sweep. Each pad's subcircuit and nodes carry its topology key as a prefix, so several pads
 * share the deck without clashing. The subcircuit's pin order from pins is what placement fills,
 * port plus nodes first.
 */
#include "padtool/output/spice_netlist.hpp"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "padtool/output/one_line.hpp"
#include "padtool/output/spice_parts.hpp"

namespace padtool {

namespace {

// The subcircuit's pins: each port's plus node, then the minus nodes not yet named.
std::vector<NodeIndex> pins(const Topology& t) {
  // A minus node shared by both ports, such as one common line, becomes a single pin.
  std::vector<NodeIndex> out;
  for (const Port& port : t.ports)
    out.push_back(port.plus);
  for (const Port& port : t.ports)
    if (std::find(out.begin(), out.end(), port.minus) == out.end())
      out.push_back(port.minus);
  return out;
}

// Part indices node by node from the input, the shunt at a node before the series arm.
std::vector<std::size_t> netlist_order(const Topology& t) {
  std::vector<std::size_t> order(t.parts.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  // Stable, so parts at the same node and arm keep their table order; at a shared from node the
  // shunt sorts first.
  std::stable_sort(order.begin(), order.end(), [&t](std::size_t a, std::size_t b) {
    const Part &pa = t.parts[a], &pb = t.parts[b];
    if (pa.from != pb.from)
      return pa.from < pb.from;
    return pa.arm == Arm::kShunt && pb.arm == Arm::kSeries;
  });
  return order;
}

void write_subcircuit(std::ostringstream& deck, const SpicePad& pad, const std::string& name,
                      const Parasitics& parasitics) {
  const Topology& t = *pad.network.topology;
  deck << ".subckt " << name;
  for (const NodeIndex pin : pins(t))
    deck << " " << t.nodes[pin];
  deck << "\n";
  for (const std::size_t i : netlist_order(t)) {
    // An empty build list means every part is built; a part not built gets no parasitics.
    const bool built = pad.builds.empty() || pad.builds[i] == PartBuild::kPart;
    deck << spice_part(t.parts[i].name, t.nodes[t.parts[i].from], t.nodes[t.parts[i].to],
                       pad.network.resistors[i], built ? parasitics : Parasitics{});
  }
  deck << ".ends " << name << "\n";
}

// The pins of one placement: the named port nodes, the minus pins on ground.
std::string placement(const Topology& t, const std::string& in, const std::string& out) {
  std::string text = in + " " + out;
  // Pins after the ports' plus nodes are minus pins, tied to ground node 0; only two named nodes
  // are passed, the input and the output.
  for (std::size_t k = t.ports.size(); k < pins(t).size(); ++k)
    text += " 0";
  return text;
}

void write_tests(std::ostringstream& deck, const PadNetwork& pad, const std::string& name,
                 const std::string& p, bool ac) {
  const std::string rs = spice_number(pad.source);
  const std::string rl = spice_number(pad.load);
  // AC 1 gives the AC analysis its source magnitude alongside the 1 V operating point.
  const std::string drive = ac ? " DC 1 AC 1\n" : " DC 1\n";
  deck << "* forward: generator and source resistance at the input, load at the output\n";
  // With prefix x_ the nodes are x_gen, x_in and x_out, apart from every other pad's nodes.
  deck << "V" << p << "fwd " << p << "gen 0" << drive;
  deck << "R" << p << "src " << p << "gen " << p << "in " << rs << "\n";
  deck << "X" << p << "fwd " << placement(*pad.topology, p + "in", p + "out") << " " << name
       << "\n";
  deck << "R" << p << "load " << p << "out 0 " << rl << "\n";
  deck << "* reverse: generator behind the load resistance at the output, source resistance at "
          "the input\n";
  // The reverse bench mirrors the forward one, so S22 and S12 read from rout and rin as the deck's
  // notes say.
  deck << "V" << p << "rev " << p << "rgen 0" << drive;
  deck << "R" << p << "rload " << p << "rgen " << p << "rout " << rl << "\n";
  deck << "X" << p << "rev " << placement(*pad.topology, p + "rin", p + "rout") << " " << name
       << "\n";
  deck << "R" << p << "rsrc " << p << "rin 0 " << rs << "\n";
}

}  // namespace

std::string spice_prefix(const Topology& topology) {
  return std::string(topology.key) + "_";
}

std::string spice_netlist(std::span<const SpicePad> pads, std::string_view title,
                          const std::optional<RfOptions>& rf) {
  std::ostringstream deck;
  deck << one_line(title) << "\n";
  deck << "* Operating point: V(gen) = 1 V. Input current I = (1 - V(in)) / RS; input resistance\n"
          "* V(in) / I; attenuation 10 log10(V(in) I RL / V(out)^2) dB; output resistance\n"
          "* V(rout) RL / (1 - V(rout)).\n";
  for (const SpicePad& pad : pads) {
    const std::string prefix = spice_prefix(*pad.network.topology);
    const std::string name = prefix + "pad";
    deck << "\n* " << one_line(pad.description) << "\n";
    // Without RF options the parts get default parasitics and the generators have no AC term.
    write_subcircuit(deck, pad, name, rf ? rf->parasitics : Parasitics{});
    write_tests(deck, pad.network, name, prefix, rf.has_value());
  }
  deck << "\n.op\n";
  if (rf)
    deck << "* AC: S11 = 2 V(in) - 1, S21 = 2 V(out) sqrt(RS / RL); S22 = 2 V(rout) - 1,\n"
            "* S12 = 2 V(rin) sqrt(RL / RS).\n"
         << spice_ac_card(rf->grid);
  deck << ".end\n";
  return deck.str();
}

}  // namespace padtool

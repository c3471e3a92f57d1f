#include "padtool/files/spice_netlist.hpp"

#include <algorithm>
#include <sstream>
#include <vector>

#include "padtool/files/spice_leg.hpp"
#include "padtool/files/spice_parts.hpp"
#include "padtool/text/one_line.hpp"

namespace padtool {

namespace {

// The subcircuit's pins: each port's plus node, then the minus nodes not yet named.
std::vector<NodeIndex> pins(const Topology& t) {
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
    const bool built = pad.builds.empty() || pad.builds[i] == PartBuild::kPart;
    deck << spice_resistor(t.parts[i].name, t.nodes[t.parts[i].from], t.nodes[t.parts[i].to],
                           pad.network.resistors[i], pad.legs.empty() ? std::nullopt : pad.legs[i],
                           built ? parasitics : Parasitics{});
  }
  deck << ".ends " << name << "\n";
}

// One placement of the subcircuit, driven at port `driven`: the names its pins take. The
// driven port's minus node is ground; every other port is named by its tag ("t_in", "t_rout"),
// its minus node, when it is not that ground, by the tag and "_n".
struct Placement {
  const Topology& t;
  std::size_t driven;
  std::string prefix;  // the pad's prefix and "r" for the reverse test

  std::string plus(std::size_t port) const { return prefix + std::string(t.ports[port].tag); }
  std::string minus(std::size_t port) const {
    return t.ports[port].minus == t.ports[driven].minus ? "0" : plus(port) + "_n";
  }
  std::string pin(NodeIndex node) const {
    for (std::size_t k = 0; k < t.ports.size(); ++k)
      if (t.ports[k].plus == node)
        return plus(k);
    for (std::size_t k = 0; k < t.ports.size(); ++k)
      if (t.ports[k].minus == node)
        return minus(k);
    return "0";
  }
  std::string pins_text() const {
    std::string text;
    for (const NodeIndex node : pins(t))
      text.append(text.empty() ? "" : " ").append(pin(node));
    return text;
  }
};

// The generator behind `generator` ohms at the driven port and every other port terminated by
// its own resistance; `names` gives the element names of the source and of port 0's and port
// 1's terminations, which keep the names a two-port deck has always had.
struct TestNames {
  std::string source, generator_resistor, terminations[2], other;
};

void write_test(std::ostringstream& deck, const SpicePad& pad, const std::string& name,
                const Placement& at, const TestNames& n, bool ac) {
  const PadNetwork& net = pad.network;
  const std::string gen = at.prefix + "gen";
  deck << "V" << n.source << " " << gen << " 0 DC 1" << (ac ? " AC 1" : "") << "\n";
  deck << "R" << n.generator_resistor << " " << gen << " " << at.plus(at.driven) << " "
       << spice_number(termination(net, at.driven)) << "\n";
  deck << "X" << n.source << " " << at.pins_text() << " " << name << "\n";
  for (std::size_t k = 0; k < at.t.ports.size(); ++k) {
    if (k == at.driven)
      continue;
    const std::string element = k < 2 ? n.terminations[k] : n.other + std::to_string(k);
    deck << "R" << element << " " << at.plus(k) << " " << at.minus(k) << " "
         << spice_number(termination(net, k)) << "\n";
  }
}

void write_tests(std::ostringstream& deck, const SpicePad& pad, const std::string& name,
                 const std::string& p, bool ac) {
  const Topology& t = *pad.network.topology;
  deck << "* forward: generator and source resistance at the input, load at the output\n";
  write_test(deck, pad, name, {t, 0, p}, {p + "fwd", p + "src", {"", p + "load"}, p + "term"}, ac);
  deck << "* reverse: generator behind the load resistance at the output, source resistance at "
          "the input\n";
  write_test(deck, pad, name, {t, 1, p + "r"},
             {p + "rev", p + "rload", {p + "rsrc", ""}, p + "rterm"}, ac);
}

}  // namespace

std::string spice_prefix(const Topology& topology) {
  std::string prefix(topology.key);
  for (char& c : prefix)
    if (c == '-')
      c = '_';  // a node name is one word to SPICE
  return prefix + "_";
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
    write_subcircuit(deck, pad, name, rf ? rf->parasitics : Parasitics{});
    write_tests(deck, pad, name, prefix, rf.has_value());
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

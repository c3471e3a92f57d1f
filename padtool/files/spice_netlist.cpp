#include "padtool/files/spice_netlist.hpp"

#include <algorithm>
#include <sstream>
#include <vector>

#include "padtool/files/spice_leg.hpp"
#include "padtool/files/spice_parts.hpp"
#include "padtool/text/number_text.hpp"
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
                           !built                   ? Parasitics{}
                           : pad.parasitics.empty() ? parasitics
                                                    : pad.parasitics[i]);
  }
  if (const std::optional<Compensation>& c = pad.capacitor) {
    const Part& across = t.parts[c->part];
    deck << kCompensationName << " " << t.nodes[across.from] << " " << t.nodes[across.to] << " "
         << spice_number(c->farad) << "\n";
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

// The voltage of port `k` of a placement as ngspice writes it: "v(t_out)", or for a port that
// floats "(v(h_out)-v(h_out_n))".
std::string port_voltage(const Placement& at, std::size_t k) {
  const std::string plus = "v(" + at.plus(k) + ")";
  return at.minus(k) == "0" ? plus : "(" + plus + "-v(" + at.minus(k) + "))";
}

// The operating point: each test's port voltages and what they come to (the deck's header).
void write_operating_point(std::ostringstream& deck, const SpicePad& pad) {
  const Topology& t = *pad.network.topology;
  const std::string p = spice_prefix(t);
  const Placement forward{t, 0, p}, reverse{t, 1, p + "r"};
  const std::string rs = spice_number(termination(pad.network, 0));
  const std::string rl = spice_number(termination(pad.network, 1));
  const std::string in = port_voltage(forward, 0), out = port_voltage(forward, 1);
  const std::string rout = port_voltage(reverse, 1);
  deck << "let " << p << "input_ohm = " << in << "/((1-" << in << ")/" << rs << ")\n"
       << "let " << p << "attenuation_db = 10*log10(" << in << "*(1-" << in << ")/" << rs << "*"
       << rl << "/(" << out << ")^2)\n"
       << "let " << p << "output_ohm = " << rout << "*" << rl << "/(1-" << rout << ")\n"
       << "print " << in << " " << out << " " << port_voltage(reverse, 0) << " " << rout << " " << p
       << "attenuation_db " << p << "input_ohm " << p << "output_ohm\n";
}

// The S-parameters of a pad at one point, from the point's plot into the table's vectors:
// <prefix>db21 and <prefix>ph21 for S21 (ngspice cuts a table's column names at 15 characters,
// which "bridged_t_ph21" keeps within).
const char* const kEntries[] = {"11", "21", "12", "22"};

void write_point(std::ostringstream& deck, const SpicePad& pad) {
  const Topology& t = *pad.network.topology;
  const std::string p = spice_prefix(t);
  const Placement forward{t, 0, p}, reverse{t, 1, p + "r"};
  const std::string rs = spice_number(termination(pad.network, 0));
  const std::string rl = spice_number(termination(pad.network, 1));
  const auto at_point = [](std::string v) {
    for (std::size_t i = v.find("v("); i != std::string::npos; i = v.find("v(", i + 10))
      v.insert(i, "{$point}.");
    return v;
  };
  const std::string s[] = {
      "2*" + at_point(port_voltage(forward, 0)) + "-1",
      "2*" + at_point(port_voltage(forward, 1)) + "*sqrt(" + rs + "/" + rl + ")",
      "2*" + at_point(port_voltage(reverse, 0)) + "*sqrt(" + rl + "/" + rs + ")",
      "2*" + at_point(port_voltage(reverse, 1)) + "-1"};
  for (std::size_t e = 0; e < 4; ++e) {
    deck << "  let " << p << "db" << kEntries[e] << "[k] = db(" << s[e] << ")\n";
    deck << "  let " << p << "ph" << kEntries[e] << "[k] = ph(" << s[e] << ")\n";
  }
}

// padtool's own frequencies, every digit that makes each one exactly, eight to a line.
void write_frequencies(std::ostringstream& deck, std::span<const Extended> hz) {
  deck << "foreach f";
  for (std::size_t i = 0; i < hz.size(); ++i)
    deck << (i && i % 8 == 0 ? "\n+" : "") << " " << significant(hz[i], 17);
  deck << "\n";
}

// The analyses, for ngspice: the operating point, and over the sweep an AC analysis at each of
// padtool's own frequencies, gathered into one table printed at the end.
void write_control(std::ostringstream& deck, std::span<const SpicePad> pads,
                   const std::optional<RfOptions>& rf) {
  deck << ".control\nset units=degrees\nset numdgt=15\nset width=1000\nset nobreak\nop\n";
  for (const SpicePad& pad : pads)
    write_operating_point(deck, pad);
  if (!rf) {
    deck << ".endc\n";
    return;
  }
  const std::vector<Extended> hz = grid_frequencies(rf->grid);
  deck << "* AC: S11 = 2 V(in) - 1, S21 = 2 V(out) sqrt(RS / RL); S22 = 2 V(rout) - 1,\n"
          "* S12 = 2 V(rin) sqrt(RL / RS); magnitudes in dB, phases in degrees.\n"
          "setplot new\nset table = $curplot\n"
       << "let frequency_hz = vector(" << hz.size() << ")\n";
  for (const SpicePad& pad : pads)
    for (const char* entry : kEntries)
      for (const char* part : {"db", "ph"})
        deck << "let " << spice_prefix(*pad.network.topology) << part << entry << " = vector("
             << hz.size() << ")\n";
  deck << "let k = 0\n";
  write_frequencies(deck, hz);
  deck << "  ac lin 1 $f $f\n  set point = $curplot\n  setplot $table\n"
          "  let frequency_hz[k] = real({$point}.frequency)\n";
  for (const SpicePad& pad : pads)
    write_point(deck, pad);
  deck << "  destroy $point\n  let k = k + 1\nend\n";
  for (const SpicePad& pad : pads) {
    deck << "print frequency_hz";
    for (const char* entry : kEntries)
      deck << " " << spice_prefix(*pad.network.topology) << "db" << entry << " "
           << spice_prefix(*pad.network.topology) << "ph" << entry;
    deck << "\n";
  }
  deck << ".endc\n";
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
  // The operating point as a card as well: every SPICE runs it, and ngspice in batch mode
  // needs an analysis card to run at all; it prints every node after the block's figures.
  deck << "\n.op\n";
  write_control(deck, pads, rf);
  deck << ".end\n";
  return deck.str();
}

}  // namespace padtool

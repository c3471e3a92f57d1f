/*
 * Writes a runnable SPICE deck for a star splitter. It holds a title, comments on reading the
 * operating point and one subcircuit: arm R0 runs from the input to the centre node c, and arm Rk
 * from c to each output. Two placements of the subcircuit follow, differing only in which port
 * carries the generator. Each arm goes through spice_resistor with the optional leg, so an arm may
 * be written as the parts it is built from.
 */
#include "padtool/splitter_netlist.hpp"

#include <cstddef>
#include <sstream>

#include "padtool/spice_leg.hpp"

namespace padtool {

namespace {

std::string one_line(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\n' || c == '\r')
      c = ' ';
  return out;
}

// Output k's port name, such as o1 or o2; index 0 is the input, which is named separately.
std::string output(std::size_t k) {
  return "o" + std::to_string(k);
}

void write_subcircuit(std::ostringstream& deck, const StarSplitter& s,
                      const std::optional<Leg>& leg) {
  deck << ".subckt splitter in";
  for (std::size_t k = 1; k < s.arms.size(); ++k)
    deck << " " << output(k);
  deck << " com\n";
  deck << spice_resistor("R0", "in", "c", s.arms[0], leg);
  for (std::size_t k = 1; k < s.arms.size(); ++k)
    deck << spice_resistor("R" + std::to_string(k), "c", output(k), s.arms[k], leg);
  deck << ".ends splitter\n";
}

// One placement: port `driven` (0 the input, k output k) fed by 1 V behind Z, the rest
// terminated. `mark` tells the two placements' nodes apart: "" forward, "r" reverse.
void write_test(std::ostringstream& deck, const StarSplitter& s, std::size_t driven,
                const std::string& mark) {
  const std::string z = spice_number(s.impedance);
  // The sp_ prefix and the mark keep the two placements on separate nodes. For example, mark "r"
  // with port 1 gives sp_ro1, the node the reverse formulas read.
  auto node = [&](std::size_t k) { return "sp_" + mark + (k == 0 ? "in" : output(k)); };
  deck << "Vsp_" << mark << "gen sp_" << mark << "gen 0 DC 1\n";
  deck << "Rsp_" << mark << "gen sp_" << mark << "gen " << node(driven) << " " << z << "\n";
  deck << "Xsp_" << mark << "test";
  for (std::size_t k = 0; k < s.arms.size(); ++k)
    deck << " " << node(k);
  deck << " 0 splitter\n";
  // Every port except the driven one is terminated in Z; the driven port sees Z through the
  // generator resistor.
  for (std::size_t k = 0; k < s.arms.size(); ++k)
    if (k != driven)
      deck << "Rsp_" << mark << "term" << k << " " << node(k) << " 0 " << z << "\n";
}

}  // namespace

std::string splitter_netlist(const StarSplitter& splitter, const std::optional<Leg>& arm_leg,
                             std::string_view title) {
  std::ostringstream deck;
  deck << one_line(title) << "\n";
  deck << "* Operating point: V(gen) = 1 V behind Z at every driven port. Input current\n"
          "* I = (1 - V(sp_in)) / Z; input resistance V(sp_in) / I; loss to output k\n"
          "* 10 log10(V(sp_in) I Z / V(sp_ok)^2) dB; output resistance V(sp_ro1) Z / (1 - "
          "V(sp_ro1));\n"
          "* isolation from output 1 to output k -20 log10(2 V(sp_rok)) dB.\n\n";
  write_subcircuit(deck, splitter, arm_leg);
  deck << "* forward: generator behind Z at the input, every output terminated in Z\n";
  write_test(deck, splitter, 0, "");
  deck << "* reverse: generator behind Z at output 1, the input and the other outputs "
          "terminated\n";
  // Driving output 1 requires the splitter to have at least one output arm.
  write_test(deck, splitter, 1, "r");
  deck << "\n.op\n.end\n";
  return deck.str();
}

}  // namespace padtool

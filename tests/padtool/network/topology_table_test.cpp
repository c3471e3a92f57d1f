// The topology table: every entry is a well-formed network, and the T and Pi entries say what
// the reports and options print for them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "padtool/network/pad_network.hpp"
#include "padtool/pads/topology_table.hpp"

namespace padtool {
namespace {

TEST(TopologyTable, EveryEntryIsAWellFormedNetwork) {
  std::set<std::string_view> keys;
  for (const Topology* t : topologies()) {
    SCOPED_TRACE(std::string(t->name));
    // A duplicate key fails the insert, and find_topology must give back this very entry, not
    // another one that shares its key.
    EXPECT_TRUE(keys.insert(t->key).second) << "keys are unique";
    EXPECT_EQ(find_topology(t->key), t);
    ASSERT_GE(t->ports.size(), 2u);
    std::set<std::string_view> names;
    std::set<NodeIndex> used;
    // Every part name must be unique within its entry, and each part must join two different nodes
    // that exist; the nodes any part touches are kept in used.
    for (const Part& part : t->parts) {
      EXPECT_TRUE(names.insert(part.name).second) << part.name;
      EXPECT_LT(part.from, t->nodes.size());
      EXPECT_LT(part.to, t->nodes.size());
      EXPECT_NE(part.from, part.to);
      used.insert(part.from);
      used.insert(part.to);
    }
    // A port must sit on two different nodes that some part reaches, so no port is left hanging on
    // an unconnected node.
    for (const Port& port : t->ports) {
      EXPECT_TRUE(used.count(port.plus) && used.count(port.minus)) << port.name;
      EXPECT_NE(port.plus, port.minus);
    }
    // A ganged part names the index of an earlier part, so a leader always comes before the parts
    // that follow it and no gang can loop back on itself.
    for (std::size_t i = 0; i < t->parts.size(); ++i) {
      const int leader = t->parts[i].same_as;
      EXPECT_TRUE(leader == kNotGanged || (leader >= 0 && static_cast<std::size_t>(leader) < i))
          << "a part is ganged to an earlier one";
    }
    // Each entry that has a design is designed between 50 and 75 ohm at 10 dB: one resistor per
    // part, and a ganged part takes exactly its leader's value.
    if (t->design) {
      const PadNetwork pad = designed_network(*t, Real(50), Real(75), Real(10));
      EXPECT_EQ(pad.resistors.size(), t->parts.size());
      EXPECT_EQ(pad.topology->parts.size(), t->parts.size());
      for (std::size_t i = 0; i < t->parts.size(); ++i) {
        if (t->parts[i].same_as != kNotGanged) {
          EXPECT_EQ(pad.resistors[i], pad.resistors[static_cast<std::size_t>(t->parts[i].same_as)]);
        }
      }
    }
  }
  // An unknown key gives a null pointer, not some fallback entry.
  EXPECT_EQ(find_topology("x"), nullptr);
}

TEST(TopologyTable, CaptionsAndPartListsOfThePads) {
  const Topology& t = *find_topology("t");
  const Topology& pi = *find_topology("pi");
  EXPECT_EQ(t.name, "T");
  EXPECT_EQ(pi.name, "Pi");
  EXPECT_EQ(caption(t), "R1 series in, R2 series out, R3 shunt");
  EXPECT_EQ(caption(pi), "RA shunt in, RB shunt out, RC series");
  EXPECT_EQ(part_list(t), "R1,R2,R3");
  EXPECT_EQ(part_list(pi), "RA,RB,RC");
  struct Entry {
    const char* key;
    const char* caption;
    const char* parts;
  };
  const Entry others[] = {
      {"bridged-t", "R1 series in, R2 series out, R3 bridge, R4 shunt", "R1,R2,R3,R4"},
      {"h", "R1p series in +, R1n series in -, R2p series out +, R2n series out -, R3 shunt",
       "R1p,R1n,R2p,R2n,R3"},
      {"o", "RA shunt in, RB shunt out, RCp series +, RCn series -", "RA,RB,RCp,RCn"},
      {"l", "Rs series in, Rp shunt out", "Rs,Rp"},
      {"l-load", "Rs series out, Rp shunt in", "Rs,Rp"},
  };
  for (const Entry& e : others) {
    ASSERT_NE(find_topology(e.key), nullptr) << e.key;
    EXPECT_EQ(caption(*find_topology(e.key)), e.caption);
    EXPECT_EQ(part_list(*find_topology(e.key)), e.parts);
  }
  // The seven entries are T and Pi, then the five checked above; T and Pi come first in the
  // table's order.
  ASSERT_EQ(topologies().size(), 7u);
  EXPECT_EQ(topologies()[0], &t);  // reports list the T pad first
  EXPECT_EQ(topologies()[1], &pi);
}

// The designs are the calculator's, value for value, in part order.
TEST(TopologyTable, DesignsAreTheCalculatorsInPartOrder) {
  const PadNetwork t = designed_network(*find_topology("t"), Real(50), Real(600), Real(20));
  const PadNetwork pi = designed_network(*find_topology("pi"), Real(50), Real(600), Real(20));
  // The expected values are rounded to hundredths, so 0.005 is half a step of the last digit; they
  // follow the part order R1,R2,R3 and RA,RB,RC.
  const long double t_values[] = {16.02, 577.13, 34.99}, pi_values[] = {51.98, 1872.76, 857.37};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(static_cast<double>(t.resistors[i]), static_cast<double>(t_values[i]), 0.005);
    EXPECT_NEAR(static_cast<double>(pi.resistors[i]), static_cast<double>(pi_values[i]), 0.005);
  }
  // The designed network keeps the source and load resistances it was asked for.
  EXPECT_EQ(t.source, Real(50));
  EXPECT_EQ(t.load, Real(600));
}

}  // namespace
}  // namespace padtool

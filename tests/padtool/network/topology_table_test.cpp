// The topology table: every entry is a well-formed network, and the T and Pi entries say what
// the reports and options print for them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "padtool/network/pad_network.hpp"
#include "padtool/network/topology_table.hpp"

namespace padtool {
namespace {

TEST(TopologyTable, EveryEntryIsAWellFormedNetwork) {
  std::set<std::string_view> keys;
  for (const Topology* t : topologies()) {
    SCOPED_TRACE(std::string(t->name));
    EXPECT_TRUE(keys.insert(t->key).second) << "keys are unique";
    EXPECT_EQ(find_topology(t->key), t);
    ASSERT_GE(t->ports.size(), 2u);
    std::set<std::string_view> names;
    std::set<NodeIndex> used;
    for (const Part& part : t->parts) {
      EXPECT_TRUE(names.insert(part.name).second) << part.name;
      EXPECT_LT(part.from, t->nodes.size());
      EXPECT_LT(part.to, t->nodes.size());
      EXPECT_NE(part.from, part.to);
      used.insert(part.from);
      used.insert(part.to);
    }
    for (const Port& port : t->ports) {
      EXPECT_TRUE(used.count(port.plus) && used.count(port.minus)) << port.name;
      EXPECT_NE(port.plus, port.minus);
    }
    if (t->design) {
      const PadNetwork pad = designed_network(*t, Real(50), Real(75), Real(10));
      EXPECT_EQ(pad.resistors.size(), t->parts.size());
    }
  }
  EXPECT_EQ(find_topology("x"), nullptr);
}

TEST(TopologyTable, CaptionsAndPartListsOfTheTAndPiPads) {
  const Topology& t = *find_topology("t");
  const Topology& pi = *find_topology("pi");
  EXPECT_EQ(t.name, "T");
  EXPECT_EQ(pi.name, "Pi");
  EXPECT_EQ(caption(t), "R1 series in, R2 series out, R3 shunt");
  EXPECT_EQ(caption(pi), "RA shunt in, RB shunt out, RC series");
  EXPECT_EQ(part_list(t), "R1,R2,R3");
  EXPECT_EQ(part_list(pi), "RA,RB,RC");
  ASSERT_EQ(topologies().size(), 2u);
  EXPECT_EQ(topologies()[0], &t);  // reports list the T pad first
}

// The designs are the calculator's, value for value, in part order.
TEST(TopologyTable, DesignsAreTheCalculatorsInPartOrder) {
  const PadNetwork t = designed_network(*find_topology("t"), Real(50), Real(600), Real(20));
  const PadNetwork pi = designed_network(*find_topology("pi"), Real(50), Real(600), Real(20));
  const long double t_values[] = {16.02, 577.13, 34.99}, pi_values[] = {51.98, 1872.76, 857.37};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(static_cast<double>(t.resistors[i]), static_cast<double>(t_values[i]), 0.005);
    EXPECT_NEAR(static_cast<double>(pi.resistors[i]), static_cast<double>(pi_values[i]), 0.005);
  }
  EXPECT_EQ(t.source, Real(50));
  EXPECT_EQ(t.load, Real(600));
}

}  // namespace
}  // namespace padtool

// The designs of the bridged-T, the balanced H and O pads and the L pads: the textbook values,
// and each design solved as a circuit (nodal_reference.hpp) to show the match and the loss it
// was designed for.
#include <gtest/gtest.h>

#include <cmath>

#include "design/pad_design.hpp"
#include "nodal_reference.hpp"
#include "padtool/network/network_figures.hpp"
#include "padtool/network/nodal_evaluation.hpp"
#include "padtool/pads/balanced_design.hpp"
#include "padtool/pads/bridged_t_design.hpp"
#include "padtool/pads/l_pad_design.hpp"
#include "padtool/pads/topology_table.hpp"

namespace padtool {
namespace {

using padcalc::Extended;
using padcalc::Real;
using padtool_test::Element;
using padtool_test::Port;
using padtool_test::two_port;
using padtool_test::TwoPortFigures;

// Nodes: 0 common, 1 input, 2 output, then inner nodes.
TwoPortFigures bridged_t_circuit(const BridgedTDesign& d, Extended z) {
  return two_port(3, {{1, 3, d.series}, {3, 2, d.series}, {1, 2, d.bridge}, {3, 0, d.shunt}},
                  {1, 0, z}, {2, 0, z});
}

// Balanced: the source drives in+ (1) against in- (0); the load floats across out+ (2) and
// out- (3); the second wire's inner nodes are 5 (H) and the O's wire runs 0 -> 3.
TwoPortFigures h_circuit(const HPadDesign& d, Extended rs, Extended rl) {
  return two_port(5,
                  {{1, 4, d.input_half},
                   {4, 2, d.output_half},
                   {0, 5, d.input_half},
                   {5, 3, d.output_half},
                   {4, 5, d.shunt}},
                  {1, 0, rs}, {2, 3, rl});
}

TwoPortFigures o_circuit(const OPadDesign& d, Extended rs, Extended rl) {
  return two_port(
      3,
      {{1, 0, d.input_shunt}, {1, 2, d.series_half}, {0, 3, d.series_half}, {2, 3, d.output_shunt}},
      {1, 0, rs}, {2, 3, rl});
}

TwoPortFigures l_circuit(const LPadDesign& d, Extended rs, Extended rl) {
  if (d.series_side == PadSide::kSource)
    return two_port(2, {{1, 2, d.series}, {2, 0, d.shunt}}, {1, 0, rs}, {2, 0, rl});
  return two_port(2, {{1, 0, d.shunt}, {1, 2, d.series}}, {1, 0, rs}, {2, 0, rl});
}

void expect_figures(const TwoPortFigures& f, Extended db, Extended rs, Extended rl,
                    const char* what) {
  EXPECT_NEAR(static_cast<double>(f.attenuation_db), static_cast<double>(db), 1e-9) << what;
  EXPECT_NEAR(static_cast<double>(f.input_ohms / rs), 1.0, 1e-10) << what;
  EXPECT_NEAR(static_cast<double>(f.output_ohms / rl), 1.0, 1e-10) << what;
}

struct BridgedCase {
  Extended z, db, bridge, shunt;
};

TEST(BridgedT, TextbookValuesMatchedAtBothPortsAtTheirLoss) {
  const BridgedCase cases[] = {
      {50, 10, 108.113883, 23.1237648},    // K = 3.16227766
      {600, 20, 5400, 66.6666667},         // K = 10
      {75, 6, 74.64467, 75.35702},         // K = 1.99526
      {50, 0.001, 0.005756794, 434269.5},  // the smallest loss: K - 1 = 1.1514e-4
      {50, 80, 499950, 0.0050005},         // the largest: K = 10^4
  };
  for (const BridgedCase& c : cases) {
    const BridgedTDesign d = design_bridged_t(Real(c.z), Real(c.db));
    EXPECT_EQ(static_cast<Extended>(d.series), static_cast<Extended>(Real(c.z)));
    EXPECT_NEAR(static_cast<double>(d.bridge / c.bridge), 1.0, 1e-6) << c.z << " " << c.db;
    EXPECT_NEAR(static_cast<double>(d.shunt / c.shunt), 1.0, 1e-6) << c.z << " " << c.db;
    expect_figures(bridged_t_circuit(d, c.z), c.db, c.z, c.z, "bridged-T");
  }
}

TEST(Balanced, HAndOAreTheTAndPiSplitIntoHalves) {
  const HPadDesign h = design_h_pad(Real(600), Real(600), Real(20));
  EXPECT_NEAR(static_cast<double>(h.input_half), 245.454545, 1e-5);
  EXPECT_NEAR(static_cast<double>(h.output_half), 245.454545, 1e-5);
  EXPECT_NEAR(static_cast<double>(h.shunt), 121.212121, 1e-5);
  const OPadDesign o = design_o_pad(Real(600), Real(600), Real(20));
  EXPECT_NEAR(static_cast<double>(o.series_half), 1485.0, 1e-5);
  EXPECT_NEAR(static_cast<double>(o.input_shunt), 733.333333, 1e-5);
  EXPECT_NEAR(static_cast<double>(o.output_shunt), 733.333333, 1e-5);

  // Unequal resistances: exactly the calculator's T and Pi, halved, and matched as they are.
  struct Between {
    Extended rs, rl, db;
  };
  for (const Between b : {Between{50, 600, 20}, Between{600, 50, 30}, Between{75, 50, 6}}) {
    const auto t = padcalc::design_t_pad(Real(b.rs), Real(b.rl), Real(b.db));
    const auto pi = padcalc::design_pi_pad(Real(b.rs), Real(b.rl), Real(b.db));
    const HPadDesign hh = design_h_pad(Real(b.rs), Real(b.rl), Real(b.db));
    const OPadDesign oo = design_o_pad(Real(b.rs), Real(b.rl), Real(b.db));
    EXPECT_EQ(2.0_ext * hh.input_half, static_cast<Extended>(t.R1));
    EXPECT_EQ(2.0_ext * hh.output_half, static_cast<Extended>(t.R2));
    EXPECT_EQ(hh.shunt, t.R3);
    EXPECT_EQ(2.0_ext * oo.series_half, static_cast<Extended>(pi.RC));
    EXPECT_EQ(oo.input_shunt, pi.RA);
    EXPECT_EQ(oo.output_shunt, pi.RB);
    // The floating load sees the balanced pad just as the T and Pi would be seen (the stored
    // design carries about 12 significant digits).
    const TwoPortFigures fh = h_circuit(hh, b.rs, b.rl), fo = o_circuit(oo, b.rs, b.rl);
    EXPECT_NEAR(static_cast<double>(fh.attenuation_db), static_cast<double>(b.db), 1e-8);
    EXPECT_NEAR(static_cast<double>(fo.attenuation_db), static_cast<double>(b.db), 1e-8);
    EXPECT_NEAR(static_cast<double>(fh.input_ohms / b.rs), 1.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(fo.output_ohms / b.rl), 1.0, 1e-9);
  }
}

TEST(LPad, MinimumLossMatchesBothWaysWithTheSeriesOnTheLargerSide) {
  const auto down = design_minimum_loss_l(Real(75), Real(50));
  ASSERT_TRUE(down.has_value());
  EXPECT_EQ(down->series_side, PadSide::kSource);
  EXPECT_NEAR(static_cast<double>(down->series), 43.3012702, 1e-6);
  EXPECT_NEAR(static_cast<double>(down->shunt), 86.6025404, 1e-6);
  const TwoPortFigures f = l_circuit(*down, 75, 50);
  EXPECT_NEAR(static_cast<double>(f.attenuation_db), 5.71947548, 1e-8);
  EXPECT_NEAR(static_cast<double>(f.input_ohms), 75.0, 1e-8);
  EXPECT_NEAR(static_cast<double>(f.output_ohms), 50.0, 1e-8);
  // The same loss as the calculator's minimum loss between the two.
  EXPECT_NEAR(static_cast<double>(f.attenuation_db),
              static_cast<double>(padcalc::source_load_losses(Real(75), Real(50)).DBMINLOSS), 1e-9);

  const auto up = design_minimum_loss_l(Real(50), Real(75));
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(up->series_side, PadSide::kLoad);
  EXPECT_EQ(up->series, down->series);
  EXPECT_EQ(up->shunt, down->shunt);
  EXPECT_FALSE(design_minimum_loss_l(Real(50), Real(50)).has_value());
}

struct OneSideCase {
  Extended rs, rl, db;
  PadSide matched;
  Extended series, shunt;  // 0: not checked against a textbook figure
};

TEST(LPad, OneSideMatchesItsSideAtTheLossAsked) {
  const OneSideCase cases[] = {
      {8, 8, 6, PadSide::kSource, 3.99050213, 8.03808190},  // the loudspeaker L pad
      {8, 8, 6, PadSide::kLoad, 4.13644620, 7.47221865},
      {600, 600, 20, PadSide::kSource, 540, 66.6666667},  // Z (K - 1) / K and Z / (K - 1)
      {75, 50, 3, PadSide::kSource, 0, 0},                // below the two-way minimum loss
      {75, 50, 3, PadSide::kLoad, 0, 0},
      {50, 600, 40, PadSide::kLoad, 0, 0},
      {600, 50, 80, PadSide::kLoad, 0, 0},
      {1, 1e6, 70, PadSide::kSource, 0, 0},
  };
  for (const OneSideCase& c : cases) {
    const LPadDesign d = design_one_side_l(Real(c.rs), Real(c.rl), Real(c.db), c.matched);
    EXPECT_EQ(d.series_side, c.matched);
    EXPECT_GT(d.series, 0.0_ext);
    EXPECT_GT(d.shunt, 0.0_ext);
    if (c.series > 0) {
      EXPECT_NEAR(static_cast<double>(d.series / c.series), 1.0, 1e-8) << c.rs << " " << c.db;
      EXPECT_NEAR(static_cast<double>(d.shunt / c.shunt), 1.0, 1e-8) << c.rs << " " << c.db;
    }
    const TwoPortFigures f = l_circuit(d, c.rs, c.rl);
    EXPECT_NEAR(static_cast<double>(f.attenuation_db), static_cast<double>(c.db), 1e-8)
        << c.rs << " " << c.rl << " " << c.db;
    const Extended matched = c.matched == PadSide::kSource ? f.input_ohms : f.output_ohms;
    const Extended wanted = c.matched == PadSide::kSource ? c.rs : c.rl;
    EXPECT_NEAR(static_cast<double>(matched / wanted), 1.0, 1e-9);
  }
}

TEST(LPad, LeastLossIsWhereOneResistorLeaves) {
  struct Least {
    Extended rs, rl;
    PadSide matched;
    double db;
  };
  const Least cases[] = {
      {75, 50, PadSide::kSource, 1.76091259},  // 10 log10(1.5): the shunt opens
      {50, 75, PadSide::kSource, 1.76091259},  // the series resistor becomes a wire
      {75, 50, PadSide::kLoad, 1.24938737},    // 10 log10(2 - 50/75)
      {50, 50, PadSide::kSource, 0.0},        {50, 50, PadSide::kLoad, 0.0},
  };
  for (const Least& c : cases) {
    const Extended least = l_pad_least_loss_db(Real(c.rs), Real(c.rl), c.matched);
    EXPECT_NEAR(static_cast<double>(least), c.db, 1e-8);
    // Just above it the design still holds: both resistors positive, the side matched.
    const Real above = least + 0.01_ext;
    const LPadDesign d = design_one_side_l(Real(c.rs), Real(c.rl), above, c.matched);
    EXPECT_GT(d.series, 0.0_ext);
    EXPECT_GT(d.shunt, 0.0_ext);
    EXPECT_NEAR(static_cast<double>(l_circuit(d, c.rs, c.rl).attenuation_db),
                static_cast<double>(above), 1e-8);
  }
}

// The request as the command line makes it: the minimum or a fixed loss, and the side matched.
TEST(LPad, RequestGivesTheDesignOrTheLeastLoss) {
  const auto minimum = design_l_pad(Real(75), Real(50), std::nullopt, PadSide::kLoad);
  ASSERT_TRUE(std::holds_alternative<LPadDesign>(minimum));
  EXPECT_EQ(std::get<LPadDesign>(minimum).series_side, PadSide::kSource);  // the 75-ohm side
  EXPECT_NEAR(static_cast<double>(std::get<LPadDesign>(minimum).series), 43.3012702, 1e-6);

  // Between equal resistances: matched on the side asked for, at the smallest loss.
  const auto equal = design_l_pad(Real(50), Real(50), std::nullopt, PadSide::kSource);
  ASSERT_TRUE(std::holds_alternative<LPadDesign>(equal));
  const LPadDesign& e = std::get<LPadDesign>(equal);
  EXPECT_EQ(e.series_side, PadSide::kSource);
  EXPECT_NEAR(static_cast<double>(l_circuit(e, 50, 50).attenuation_db), 0.001, 1e-9);

  const auto fixed = design_l_pad(Real(8), Real(8), Real(6), PadSide::kSource);
  ASSERT_TRUE(std::holds_alternative<LPadDesign>(fixed));
  EXPECT_NEAR(static_cast<double>(std::get<LPadDesign>(fixed).series), 3.99050213, 1e-7);

  const auto short_of = design_l_pad(Real(75), Real(50), Real(1.5), PadSide::kSource);
  ASSERT_TRUE(std::holds_alternative<LPadShortfall>(short_of));
  EXPECT_NEAR(static_cast<double>(std::get<LPadShortfall>(short_of).least_loss_db), 1.76091259,
              1e-8);
  EXPECT_TRUE(std::holds_alternative<LPadDesign>(
      design_l_pad(Real(75), Real(50), Real(1.5), PadSide::kLoad)));  // least 1.249 dB
}

// The H and O entries take the calculator's T and Pi analysis of their halves summed: that
// agrees with the nodal solve of the balanced circuit itself, with halves equal or not (the
// current in both wires is one), and each half takes its own part of the share.
TEST(BalancedEntries, ClosedFormsAgreeWithTheNodalSolveWithHalvesUnequal) {
  for (const char* key : {"h", "o"}) {
    const Topology& entry = *find_topology(key);
    PadNetwork pad = designed_network(entry, Real(50), Real(600), Real(20));
    for (int uneven = 0; uneven < 2; ++uneven) {
      if (uneven)
        for (std::size_t i = 0; i < pad.resistors.size(); ++i)
          pad.resistors[i] =
              Real(pad.resistors[i] * (1.0_ext + 0.03_ext * static_cast<Extended>(i)));
      Topology nodal_only = entry;
      nodal_only.exact = nullptr;
      PadNetwork nodal = pad;
      nodal.topology = &nodal_only;
      const NetworkFigures closed = network_figures(pad);
      const NodalLoss solved = nodal_loss(nodal);
      SCOPED_TRACE(std::string(key) + (uneven ? " uneven" : " designed"));
      // The calculator converts nepers with a seven-digit factor: 4.2e-8 of the figure.
      EXPECT_NEAR(static_cast<double>(closed.attenuation_db),
                  static_cast<double>(solved.attenuation_db), 1e-6);
      for (std::size_t i = 0; i < pad.resistors.size(); ++i)
        EXPECT_NEAR(static_cast<double>(closed.shares_percent[i]),
                    static_cast<double>(solved.shares_percent[i]), 1e-5);
      for (std::size_t p = 0; p < 2; ++p)
        EXPECT_NEAR(
            static_cast<double>(closed.ports[p].resistance / nodal_port_resistance(nodal, p)), 1.0,
            1e-12);
    }
  }
}

// The L entry picks its layout: the series resistor on the matched side, or for the minimum
// loss on the side of the larger resistance; the design's values fit the layout picked.
TEST(LEntry, LayoutFollowsTheSideAndTheMinimumLoss) {
  const Topology& l = *find_topology("l");
  struct Case {
    Extended rs, rl, db;
    DesignOptions options;
    const char* layout;
  };
  const Case cases[] = {
      {8, 8, 6, {PadSide::kSource, false}, "l"},
      {8, 8, 6, {PadSide::kLoad, false}, "l-load"},
      {75, 50, 0, {PadSide::kLoad, true}, "l"},  // the series on the 75-ohm side
      {50, 75, 0, {PadSide::kSource, true}, "l-load"},
  };
  for (const Case& c : cases) {
    const PadNetwork pad = designed_network(l, Real(c.rs), Real(c.rl), Real(c.db), c.options);
    EXPECT_EQ(pad.topology->key, c.layout);
    const NetworkFigures f = network_figures(pad);
    const std::size_t matched = c.options.matched == PadSide::kSource ? 0 : 1;
    EXPECT_GT(f.ports[matched].return_loss_db, 200.0_ext) << c.layout;
    if (c.options.minimum_loss) {
      EXPECT_GT(f.ports[1 - matched].return_loss_db, 200.0_ext) << c.layout;
      EXPECT_NEAR(static_cast<double>(f.attenuation_db), 5.71947548, 1e-7);
    } else {
      EXPECT_NEAR(static_cast<double>(f.attenuation_db), static_cast<double>(c.db), 1e-9);
    }
  }
  EXPECT_FALSE(l.design_limit(Real(75), Real(50), Real(1.7), {}));
  EXPECT_TRUE(l.design_limit(Real(75), Real(50), Real(1.8), {}));
  const Topology& bridged = *find_topology("bridged-t");
  EXPECT_TRUE(bridged.design_limit(Real(50), Real(50), Real(10), {}));
  EXPECT_EQ(bridged.design_limit(Real(50), Real(75), Real(10), {}).reason(),
            "the bridged-T pad needs equal source and load resistances, not 50.0 and 75.0 ohm");
}

}  // namespace
}  // namespace padtool

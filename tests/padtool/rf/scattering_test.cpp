// S-parameters from the nodal solve, against an independent calculation: the chain (ABCD)
// matrices of the pad's series and shunt arms, turned into S for unequal real references.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "padtool/rf/rf_network.hpp"
#include "padtool/rf/two_port_figures.hpp"

namespace padtool {
namespace {

// ---- The independent calculation -------------------------------------------------------

// In extended precision and with the library's own complex division, apart from the solve's
// double arithmetic and its reciprocal.
using Exact = std::complex<Extended>;

struct Chain {
  Exact a, b, c, d;
};

Chain operator*(const Chain& x, const Chain& y) {
  return {x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c,
          x.c * y.b + x.d * y.d};
}

Chain series(Exact z) {
  return {1.0_ext, z, 0.0_ext, 1.0_ext};
}
Chain shunt(Exact z) {
  return {1.0_ext, 0.0_ext, 1.0_ext / z, 1.0_ext};
}

// Z of the part model written out directly: (R + jwL) in parallel with 1/(jwC).
Exact part(Extended ohms, const Parasitics& p, Extended hz) {
  const Extended w = 2.0_ext * 3.14159265358979323846264338327950288_ext * hz;
  const Exact arm(ohms, w * p.series_henry);
  if (p.parallel_farad == 0.0_ext)
    return arm;
  const Exact cap = 1.0_ext / Exact(0.0_ext, w * p.parallel_farad);
  return arm * cap / (arm + cap);
}

struct TwoPortS {
  Exact s11, s12, s21, s22;
};

// Power-wave S of a chain matrix between real references r1 and r2.
TwoPortS from_chain(const Chain& m, Extended r1, Extended r2) {
  const Exact delta = m.a * r2 + m.b + m.c * r1 * r2 + m.d * r1;
  const Extended root = padcalc::sqrt(r1 * r2);
  return {(m.a * r2 + m.b - m.c * r1 * r2 - m.d * r1) / delta,
          2.0_ext * (m.a * m.d - m.b * m.c) * root / delta, 2.0_ext * root / delta,
          (-m.a * r2 + m.b - m.c * r1 * r2 + m.d * r1) / delta};
}

// ---- The networks as the nodal solve sees them ------------------------------------------

// T: node 1 input, 2 middle, 3 output. Pi: node 1 input, 2 output.
RfNetwork t_pad(Extended r1, Extended r2, Extended r3, Extended rs, Extended rl, Parasitics p) {
  return {4, {{1, 2, r1}, {2, 3, r2}, {2, 0, r3}}, {{1, 0, rs}, {3, 0, rl}}, p};
}
RfNetwork pi_pad(Extended ra, Extended rb, Extended rc, Extended rs, Extended rl, Parasitics p) {
  return {3, {{1, 0, ra}, {2, 0, rb}, {1, 2, rc}}, {{1, 0, rs}, {2, 0, rl}}, p};
}

void expect_close(Complex got, Exact want, const char* what, Extended hz) {
  const Exact difference = Exact(got.real(), got.imag()) - want;
  EXPECT_NEAR(static_cast<double>(std::abs(difference)), 0.0, 1e-13)
      << what << " at " << static_cast<double>(hz);
}

struct PadCase {
  bool is_t;
  Extended r[3], rs, rl;
  Parasitics p;
};

class ChainCheck : public ::testing::TestWithParam<PadCase> {};

TEST_P(ChainCheck, NodalSolveAgreesAtEveryFrequency) {
  const PadCase& c = GetParam();
  const RfNetwork net = c.is_t ? t_pad(c.r[0], c.r[1], c.r[2], c.rs, c.rl, c.p)
                               : pi_pad(c.r[0], c.r[1], c.r[2], c.rs, c.rl, c.p);
  for (const Extended hz :
       {1e3_ext, 1e6_ext, 1e8_ext, 1e9_ext, 3e9_ext, 6e9_ext, 2e10_ext, 1e11_ext}) {
    const auto z = [&](int i) { return part(c.r[i], c.p, hz); };
    const Chain m = c.is_t ? series(z(0)) * shunt(z(2)) * series(z(1))
                           : shunt(z(0)) * series(z(2)) * shunt(z(1));
    const TwoPortS want = from_chain(m, c.rs, c.rl);
    const ScatteringMatrix<Complex> got = scattering_at(net, hz);
    expect_close(got(0, 0), want.s11, "S11", hz);
    expect_close(got(0, 1), want.s12, "S12", hz);
    expect_close(got(1, 0), want.s21, "S21", hz);
    expect_close(got(1, 1), want.s22, "S22", hz);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pads, ChainCheck,
    ::testing::Values(
        // 50-ohm 10 dB pads, ideal and with 0603-like parasitics.
        PadCase{true, {25.97469266_ext, 25.97469266_ext, 35.13641845_ext}, 50, 50, {}},
        PadCase{true,
                {25.97469266_ext, 25.97469266_ext, 35.13641845_ext},
                50,
                50,
                {0.5e-9_ext, 0.05e-12_ext}},
        PadCase{false,
                {96.24826110_ext, 96.24826110_ext, 71.15170900_ext},
                50,
                50,
                {0.5e-9_ext, 0.05e-12_ext}},
        // Unequal references: a 50-to-600-ohm pad, and a careless one with large parasitics.
        PadCase{true, {46.4_ext, 549.0_ext, 4.7_ext}, 50, 600, {1e-9_ext, 0.1e-12_ext}},
        PadCase{false, {52.3_ext, 2400.0_ext, 560.0_ext}, 50, 600, {1.5e-9_ext, 0.0_ext}},
        PadCase{false, {52.3_ext, 2400.0_ext, 560.0_ext}, 600, 50, {0.0_ext, 0.2e-12_ext}},
        // Near the series resonance the middle node's own admittance falls below its
        // neighbour's, and the elimination exchanges rows.
        PadCase{true,
                {2.12845_ext, 1.40643_ext, 2947.82_ext},
                59.4446_ext,
                107.903_ext,
                {1.26529e-9_ext, 0.155588e-12_ext}}));

TEST(NodalScattering, MatchedPadAtDcHasNoReflectionAndTheDesignedLoss) {
  const RfNetwork net = t_pad(25.97469266_ext, 25.97469266_ext, 35.13641845_ext, 50, 50, {});
  const TwoPortFigures dc = two_port_figures(dc_scattering(net));
  EXPECT_NEAR(static_cast<double>(dc.attenuation_db), 10.0, 1e-7);
  EXPECT_GT(dc.return_loss_in_db, 150.0_ext);
  EXPECT_GT(dc.return_loss_out_db, 150.0_ext);
  EXPECT_EQ(dc.phase_deg, 0.0_ext);
  // Ideal parts are flat: the same figures at any frequency.
  const TwoPortFigures high = two_port_figures(scattering_at(net, 5e9_ext));
  EXPECT_NEAR(static_cast<double>(high.attenuation_db - dc.attenuation_db), 0.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(high.phase_deg), 0.0, 1e-12);
}

TEST(NodalScattering, ReciprocalAndPassiveForRandomPadsAndParasitics) {
  std::mt19937_64 engine(7);
  std::uniform_real_distribution<double> decade(0.0, 4.0), unit(0.0, 1.0);
  for (int trial = 0; trial < 200; ++trial) {
    Extended r[3];
    for (Extended& v : r)
      v = padcalc::pow(10.0_ext, static_cast<Extended>(decade(engine)));
    const Extended rs =
        10.0_ext * padcalc::pow(10.0_ext, static_cast<Extended>(decade(engine)) / 2);
    const Extended rl =
        10.0_ext * padcalc::pow(10.0_ext, static_cast<Extended>(decade(engine)) / 2);
    const Parasitics p{static_cast<Extended>(unit(engine)) * 3e-9_ext,
                       static_cast<Extended>(unit(engine)) * 0.3e-12_ext};
    const RfNetwork net =
        trial % 2 ? t_pad(r[0], r[1], r[2], rs, rl, p) : pi_pad(r[0], r[1], r[2], rs, rl, p);
    const Extended hz = padcalc::pow(10.0_ext, 6.0_ext + static_cast<Extended>(decade(engine)));
    const auto s = scattering_at(net, hz);
    EXPECT_NEAR(static_cast<double>(std::abs(s(0, 1) - s(1, 0))), 0.0, 1e-15) << trial;
    EXPECT_LE(std::norm(s(0, 0)) + std::norm(s(1, 0)), 1.0 + 1e-15) << trial;
    EXPECT_LE(std::norm(s(1, 1)) + std::norm(s(0, 1)), 1.0 + 1e-15) << trial;
  }
}

TEST(NodalScattering, WiresJoinNodesAndOpensLeaveNoBranch) {
  // A T whose output arm is a wire and an L network of two parts give the same S, parasitics
  // and all: the wire carries none.
  const Parasitics p{0.7e-9_ext, 0.06e-12_ext};
  RfNetwork t = t_pad(40.0_ext, 0.0_ext, 60.0_ext, 50, 75, p);
  t.parts[1].build = PartBuild::kWire;
  const RfNetwork l{3, {{1, 2, 40.0_ext}, {2, 0, 60.0_ext}}, {{1, 0, 50}, {2, 0, 75}}, p};
  // A Pi whose output shunt is open is the same L network.
  RfNetwork pi = pi_pad(60.0_ext, 1e10_ext, 40.0_ext, 75, 50, p);
  pi.parts[1].build = PartBuild::kOpen;
  const RfNetwork l_reversed{3, {{1, 0, 60.0_ext}, {1, 2, 40.0_ext}}, {{1, 0, 75}, {2, 0, 50}}, p};
  for (const Extended hz : {1e6_ext, 2e9_ext}) {
    const auto a = scattering_at(t, hz), b = scattering_at(l, hz);
    const auto c = scattering_at(pi, hz), d = scattering_at(l_reversed, hz);
    for (int k = 0; k < 2; ++k)
      for (int j = 0; j < 2; ++j) {
        EXPECT_NEAR(static_cast<double>(std::abs(a(k, j) - b(k, j))), 0.0, 1e-15);
        EXPECT_NEAR(static_cast<double>(std::abs(c(k, j) - d(k, j))), 0.0, 1e-15);
      }
  }
  // At DC a resistance of exactly zero is a wire as well.
  const RfNetwork zero = t_pad(40.0_ext, 0.0_ext, 60.0_ext, 50, 75, {});
  EXPECT_NEAR(static_cast<double>(dc_scattering(zero)(1, 0) - dc_scattering(l)(1, 0)), 0.0, 1e-18);
}

TEST(NodalScattering, PartShortedByAWireCarriesNothing) {
  // A 100-ohm part bridged by a wire, then a 50-ohm shunt: only the shunt is seen, between
  // 50-ohm ports S11 = -1/3 and S21 = 2/3, at DC and at a frequency.
  const RfNetwork net{3,
                      {{1, 2, 0.0_ext, PartBuild::kWire}, {1, 2, 100.0_ext}, {2, 0, 50.0_ext}},
                      {{1, 0, 50.0_ext}, {2, 0, 50.0_ext}},
                      {}};
  const auto dc = dc_scattering(net);
  EXPECT_NEAR(static_cast<double>(dc(0, 0)), -1.0 / 3, 1e-18);
  EXPECT_NEAR(static_cast<double>(dc(1, 0)), 2.0 / 3, 1e-18);
  const auto at = scattering_at(net, 1e9_ext);
  EXPECT_NEAR(std::abs(at(0, 0) - Complex(-1.0 / 3)), 0.0, 1e-15);
  EXPECT_NEAR(std::abs(at(1, 0) - Complex(2.0 / 3)), 0.0, 1e-15);
}

TEST(NodalScattering, BalancedPadWithNoPathToTheCommonLineIsItsUnbalancedTwin) {
  // An H pad: a 20-ohm part in either input line, a 30-ohm part in either output line, a 47-ohm
  // shunt between the lines, and no node tied to the common line. Its S is that of the T pad
  // whose series arms are the two parts of a line in series.
  const Parasitics p{0.35e-9_ext, 0.12e-12_ext};
  // Nodes: 1, 2 input lines; 3, 4 middle; 5, 6 output lines.
  const RfNetwork h{
      7,
      {{1, 3, 20.0_ext}, {2, 4, 20.0_ext}, {3, 5, 30.0_ext}, {4, 6, 30.0_ext}, {3, 4, 47.0_ext}},
      {{1, 2, 50.0_ext}, {5, 6, 75.0_ext}},
      p};
  for (const Extended hz : {1e3_ext, 1e8_ext, 3e9_ext}) {
    const auto line_pair = [&](Extended ohms) { return 2.0_ext * part(ohms, p, hz); };
    const Chain m =
        series(line_pair(20.0_ext)) * shunt(part(47.0_ext, p, hz)) * series(line_pair(30.0_ext));
    const TwoPortS want = from_chain(m, 50.0_ext, 75.0_ext);
    const ScatteringMatrix<Complex> got = scattering_at(h, hz);
    expect_close(got(0, 0), want.s11, "S11", hz);
    expect_close(got(1, 0), want.s21, "S21", hz);
    expect_close(got(1, 1), want.s22, "S22", hz);
  }
  const TwoPortS dc =
      from_chain(series(40.0_ext) * shunt(47.0_ext) * series(60.0_ext), 50.0_ext, 75.0_ext);
  EXPECT_NEAR(static_cast<double>(dc_scattering(h)(1, 0) - dc.s21.real()), 0.0, 1e-15);
}

TEST(NodalScattering, ThreePortStarSplitterSplitsEvenlyAndMatches) {
  // Three Z0/3 resistors from a centre node to three ports: each port sees Z0/3 + (4Z0/3)/2 =
  // Z0, and each other port gets half the incident wave (6.02 dB).
  const Extended z0 = 50.0_ext;
  const RfNetwork star{5,
                       {{1, 4, z0 / 3}, {2, 4, z0 / 3}, {3, 4, z0 / 3}},
                       {{1, 0, z0}, {2, 0, z0}, {3, 0, z0}},
                       {}};
  const auto s = dc_scattering(star);
  ASSERT_EQ(s.ports, 3);
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(static_cast<double>(s(k, j)), k == j ? 0.0 : 0.5, 1e-18) << k << j;
}

TEST(PartModel, ImpedanceOfTheWorkedExample) {
  const Parasitics p{0.5e-9_ext, 0.05e-12_ext};
  const Complex z = part_impedance(50.0_ext, p, angular_frequency(1e9_ext));
  EXPECT_NEAR(static_cast<double>(z.real()), 50.08646, 1e-5);
  EXPECT_NEAR(static_cast<double>(z.imag()), 2.357163, 1e-6);
  const Exact exact = part(50.0_ext, p, 1e9_ext);
  EXPECT_NEAR(
      std::abs(z - Complex(static_cast<double>(exact.real()), static_cast<double>(exact.imag()))),
      0.0, 1e-12);
  for (const Complex ideal : {part_impedance(50.0_ext, {}, angular_frequency(1e9_ext)),
                              part_impedance(50.0_ext, p, 0.0_ext)})
    EXPECT_NEAR(std::abs(ideal - Complex(50.0, 0.0)), 0.0, 1e-15);
}

}  // namespace
}  // namespace padtool

// A sweep of a pad and its summary: departures, worst return losses and flat bands.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "padtool/rf/frequency_grid.hpp"
#include "padtool/rf/network_sweep.hpp"
#include "padtool/rf/pad_response.hpp"
#include "padtool/rf/sweep_summary.hpp"

namespace padtool {
namespace {

// One point of a synthetic sweep, as its three figures in dB.
struct Point {
  double attenuation, rl_in, rl_out;
};

// A two-port sweep at 1, 2, 3 ... MHz whose S-parameters have the given figures.
NetworkSweep sweep_of(const std::vector<Point>& points) {
  NetworkSweep sweep;
  sweep.ports = 2;
  sweep.references = {{1, 0, 50.0L}, {2, 0, 50.0L}};
  const auto wave = [](double db) { return Complex(std::pow(10.0, -db / 20.0), 0.0); };
  for (std::size_t i = 0; i < points.size(); ++i) {
    sweep.hz.push_back(1e6L * static_cast<long double>(i + 1));
    const Point& p = points[i];
    sweep.s.insert(sweep.s.end(),
                   {wave(p.rl_in), wave(p.attenuation), wave(p.attenuation), wave(p.rl_out)});
  }
  return sweep;
}

TwoPortFigures dc_of(double attenuation) {
  TwoPortFigures dc;
  dc.attenuation_db = attenuation;
  return dc;
}

struct FlatCase {
  std::vector<Point> points;
  std::optional<long double> up_to_0_1;  // hz of the last point within 0.1 dB, if any
  bool whole_0_1;
  std::optional<long double> up_to_0_5;
  bool whole_0_5;
};

class FlatBands : public ::testing::TestWithParam<FlatCase> {};

TEST_P(FlatBands, HoldFromTheStartUpToTheFirstFailingPoint) {
  const FlatCase& c = GetParam();
  const SweepSummary s = summarise_sweep(dc_of(10.0), sweep_of(c.points), {});
  ASSERT_EQ(s.flat.size(), 2u);
  EXPECT_EQ(s.flat[0].within_db, 0.1L);
  EXPECT_EQ(s.flat[0].up_to_hz, c.up_to_0_1);
  EXPECT_EQ(s.flat[0].whole_sweep, c.whole_0_1);
  EXPECT_EQ(s.flat[1].within_db, 0.5L);
  EXPECT_EQ(s.flat[1].up_to_hz, c.up_to_0_5);
  EXPECT_EQ(s.flat[1].whole_sweep, c.whole_0_5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlatBands,
    ::testing::Values(
        // Flat and matched throughout.
        FlatCase{{{10.0, 40, 40}, {10.05, 30, 30}, {9.95, 25, 25}}, 3e6L, true, 3e6L, true},
        // 0.1 dB is left at the third point, 0.5 dB never.
        FlatCase{{{10.0, 40, 40}, {10.08, 30, 30}, {10.3, 25, 25}}, 2e6L, false, 3e6L, true},
        // A return loss down to the limit ends both bands, whatever the attenuation does; a
        // band does not come back once it has ended.
        FlatCase{{{10.0, 40, 40}, {10.0, 40, 19.99}, {10.0, 40, 40}}, 1e6L, false, 1e6L, false},
        // Already outside at the start.
        FlatCase{{{10.7, 40, 40}, {10.0, 40, 40}}, std::nullopt, false, std::nullopt, false},
        FlatCase{{{10.0, 19.9, 40}}, std::nullopt, false, std::nullopt, false}));

TEST(SweepSummary, LargestDepartureKeepsItsSignAndWorstReturnLossesTheirFrequency) {
  const NetworkSweep sweep =
      sweep_of({{10.01, 60, 50}, {9.7, 45, 55}, {10.2, 35, 28}, {10.25, 38, 30}});
  SweepLimits limits;
  limits.flatness_db = {0.05L};
  limits.return_loss_db = 30.0L;
  const SweepSummary s = summarise_sweep(dc_of(10.0), sweep, limits);
  EXPECT_NEAR(static_cast<double>(s.largest_departure_db.value), -0.3, 1e-12);
  EXPECT_EQ(s.largest_departure_db.hz, 2e6L);
  EXPECT_NEAR(static_cast<double>(s.worst_return_loss_in_db.value), 35.0, 1e-12);
  EXPECT_EQ(s.worst_return_loss_in_db.hz, 3e6L);
  EXPECT_NEAR(static_cast<double>(s.worst_return_loss_out_db.value), 28.0, 1e-12);
  EXPECT_EQ(s.worst_return_loss_out_db.hz, 3e6L);
  ASSERT_EQ(s.flat.size(), 1u);
  EXPECT_EQ(s.flat[0].up_to_hz, 1e6L);
  // The other sign: the most attenuation departs furthest.
  const SweepSummary up =
      summarise_sweep(dc_of(10.0), sweep_of({{10.1, 40, 40}, {9.95, 40, 40}}), {});
  EXPECT_NEAR(static_cast<double>(up.largest_departure_db.value), 0.1, 1e-12);
  EXPECT_EQ(up.largest_departure_db.hz, 1e6L);
}

TEST(NetworkSweep, PadWithParasiticsDropsOffFromItsDcFigures) {
  // The 50-ohm 10 dB T pad of 0603-like parts: flat at low frequencies, then the series
  // inductance raises the attenuation and spoils the match.
  const RfNetwork pad{4,
                      {{1, 2, 25.97469266L}, {2, 3, 25.97469266L}, {2, 0, 35.13641845L}},
                      {{1, 0, 50.0L}, {3, 0, 50.0L}},
                      {0.5e-9L, 0.05e-12L}};
  const auto hz = grid_frequencies({1e6L, 6e9L, 201, GridSpacing::kLogarithmic});
  const NetworkSweep sweep = sweep_network(pad, hz);
  ASSERT_EQ(sweep.ports, 2);
  ASSERT_EQ(sweep.s.size(), 4u * hz.size());
  const auto figures = sweep_figures(sweep);
  const TwoPortFigures dc = two_port_figures(dc_scattering(pad));
  EXPECT_NEAR(static_cast<double>(figures.front().attenuation_db - dc.attenuation_db), 0.0, 1e-6);
  EXPECT_GT(figures.front().return_loss_in_db, 60.0L);
  EXPECT_LT(figures.back().return_loss_in_db, 30.0L);
  const SweepSummary s = summarise_sweep(dc, sweep, {});
  ASSERT_EQ(s.flat.size(), 2u);
  ASSERT_TRUE(s.flat[0].up_to_hz && s.flat[1].up_to_hz);
  EXPECT_GT(*s.flat[0].up_to_hz, 1e8L);
  EXPECT_LE(*s.flat[0].up_to_hz, *s.flat[1].up_to_hz);
  EXPECT_EQ(s.worst_return_loss_in_db.hz, 6e9L);
  // The summary's figures are those of the points.
  EXPECT_NEAR(
      static_cast<double>(s.worst_return_loss_in_db.value - figures.back().return_loss_in_db), 0.0,
      1e-12);
  // Up to the band's edge the point holds; the next one fails.
  std::size_t edge = 0;
  while (hz[edge] != *s.flat[0].up_to_hz)
    ++edge;
  const auto departs = [&](std::size_t i) {
    return std::fabs(static_cast<double>(figures[i].attenuation_db - dc.attenuation_db)) > 0.1 ||
           figures[i].return_loss_in_db <= 20.0L || figures[i].return_loss_out_db <= 20.0L;
  };
  EXPECT_FALSE(departs(edge));
  EXPECT_TRUE(departs(edge + 1));
  // The sweep's S is the S of the single-frequency solve at the same point.
  const auto at = scattering_at(pad, hz[150]);
  EXPECT_EQ(sweep.at(150, 1, 0), at(1, 0));
  EXPECT_EQ(sweep.at(150, 0, 1), at(0, 1));
}

std::vector<long double> shown(const FrequencyGrid& grid) {
  const auto hz = grid_frequencies(grid);
  std::vector<long double> out;
  for (const std::size_t i : table_points(grid, hz))
    out.push_back(hz[i]);
  return out;
}

TEST(TablePoints, RoundFrequenciesOfALogarithmicSweepAndItsEnds) {
  const auto hz = shown({1e6L, 6e9L, 201, GridSpacing::kLogarithmic});
  const std::vector<long double> round{1e6L, 2e6L, 5e6L, 1e7L, 2e7L, 5e7L, 1e8L,
                                       2e8L, 5e8L, 1e9L, 2e9L, 5e9L, 6e9L};
  ASSERT_EQ(hz.size(), round.size());
  for (std::size_t i = 0; i < hz.size(); ++i)  // within half a step of the grid (2.2 %)
    EXPECT_NEAR(static_cast<double>(hz[i] / round[i]), 1.0, 0.022) << i;
  // Twelve decades: the powers of ten alone.
  const auto wide = shown({1.0L, 1e12L, 1201, GridSpacing::kLogarithmic});
  ASSERT_EQ(wide.size(), 13u);
  for (std::size_t i = 0; i < wide.size(); ++i)
    EXPECT_NEAR(static_cast<double>(std::log10(wide[i])), static_cast<double>(i), 1e-9);
}

TEST(TablePoints, FewPointsAndLinearSweeps) {
  EXPECT_EQ(shown({1e6L, 6e9L, 2, GridSpacing::kLogarithmic}),
            (std::vector<long double>{1e6L, 6e9L}));
  EXPECT_EQ(shown({1e6L, 1e9L, 5, GridSpacing::kLinear}).size(), 5u);
  const auto linear = shown({0.0L + 1e6L, 1.201e9L, 1201, GridSpacing::kLinear});
  ASSERT_EQ(linear.size(), kMostTablePoints);
  EXPECT_NEAR(static_cast<double>(linear[1] - linear[0]), 1e8, 1e-3);
}

TEST(PadResponse, SummaryStartsFromTheDcFigures) {
  const RfNetwork pad{3,
                      {{1, 0, 96.2482611L}, {2, 0, 96.2482611L}, {1, 2, 71.151709L}},
                      {{1, 0, 50.0L}, {2, 0, 50.0L}},
                      {1e-9L, 0.08e-12L}};
  const auto hz = grid_frequencies({1e6L, 6e9L, 101, GridSpacing::kLogarithmic});
  const PadResponse r = pad_response(pad, hz, {});
  EXPECT_EQ(r.sweep.hz.size(), 101u);
  EXPECT_NEAR(static_cast<double>(r.summary.dc.attenuation_db), 10.0, 1e-5);
  EXPECT_NEAR(static_cast<double>(point_figures(r.sweep, 0).attenuation_db), 10.0, 1e-5);
  EXPECT_EQ(r.summary.flat.size(), 2u);
}

// The edge of a flat band is the crossing on the model itself, whatever the sweep's density:
// a T pad of 22, 27 and 33 ohms with 0603 parasitics (0.5 nH, 0.05 pF) between 50 ohms, from
// 1 MHz to 6 GHz, loses its 20 dB input return loss near 1.8 GHz; a tight 0.02 dB band ends
// on the attenuation first, and a band that holds everywhere ends at the stop.
TEST(FlatBandEdge, IsTheCrossingOnTheModelWhateverTheDensityAndNamesItsLimit) {
  const RfNetwork pad{4,
                      {{1, 2, 22.0L}, {2, 3, 27.0L}, {2, 0, 33.0L}},
                      {{1, 0, 50.0L}, {3, 0, 50.0L}},
                      {0.5e-9L, 0.05e-12L}};
  SweepLimits limits;
  limits.flatness_db = {0.02L, 0.5L};
  std::vector<long double> edges;
  for (const std::uint64_t points : {5, 21, 201, 2001}) {
    const auto hz = grid_frequencies({1e6L, 6e9L, points, GridSpacing::kLogarithmic});
    const PadResponse r = pad_response(pad, hz, limits);
    ASSERT_EQ(r.summary.flat.size(), 2u);
    const FlatBand& rl = r.summary.flat[1];
    ASSERT_TRUE(rl.up_to_hz) << points;
    EXPECT_FALSE(rl.whole_sweep);
    EXPECT_EQ(rl.ended_by, FlatLimit::kReturnLossIn) << points;
    // At the edge the input return loss is the limit.
    const ScatteringMatrix<Complex> s = scattering_at(pad, *rl.up_to_hz);
    EXPECT_NEAR(static_cast<double>(loss_db(std::abs(s(0, 0)))), 20.0, 1e-9) << points;
    edges.push_back(*rl.up_to_hz);
    const FlatBand& tight = r.summary.flat[0];
    ASSERT_TRUE(tight.up_to_hz) << points;
    EXPECT_EQ(tight.ended_by, FlatLimit::kAttenuation) << points;
    EXPECT_LT(*tight.up_to_hz, *rl.up_to_hz);
  }
  for (const long double edge : edges)
    EXPECT_NEAR(static_cast<double>(edge / edges.front()), 1.0, 1e-11);
  EXPECT_NEAR(static_cast<double>(edges.front()), 1.8e9, 0.1e9);

  const auto low = grid_frequencies({1e6L, 1e8L, 11, GridSpacing::kLogarithmic});
  const FlatBand whole = pad_response(pad, low, limits).summary.flat[1];
  EXPECT_TRUE(whole.whole_sweep);
  EXPECT_EQ(whole.up_to_hz, 1e8L);
  EXPECT_FALSE(whole.ended_by);
}

}  // namespace
}  // namespace padtool

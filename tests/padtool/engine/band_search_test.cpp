// The search for a band: what it chooses, that the band it reports is the band the build has on
// its own, that it never does worse than the plain build, and the requests it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "padtool/door/door.hpp"
#include "padtool/parts/band_search.hpp"
#include "padtool/rf/band_limits.hpp"
#include "padtool/rf/pad_response.hpp"

namespace padtool {
namespace {

struct BandCase {
  std::string pad, source, load, loss, legs, packages, freq;
};

Request band_request(const BandCase& c) {
  Request t;
  t.source = c.source;
  t.load = c.load;
  t.loss = c.loss;
  t.pad = c.pad;
  t.series = "E24";
  t.legs = c.legs;
  t.package = c.packages;
  t.freq = c.freq;
  t.points = "101";
  t.optimise = "band";
  return t;
}

const PadReport& only_pad(const Checked<Report>& report) {
  EXPECT_TRUE(report) << report.reason();
  return report->steps.front().pads.front();
}

// The band on target as the sweep's own points show it: every point up to its end holds the
// attenuation within the limit of `target_db` and both return losses, the next point fails.
void expect_on_target(const NetworkSweep& sweep, const FlatBand& band, Extended target_db,
                      const SweepLimits& limits) {
  const BandLimits held(limits.flatness_db.front(), target_db, limits.return_loss_db);
  for (std::size_t p = 0; p < sweep.hz.size(); ++p) {
    const bool holds = !held.failed(sweep.at(p, 0, 0), sweep.at(p, 1, 0), sweep.at(p, 1, 1));
    if (band.whole_sweep || (band.up_to_hz && sweep.hz[p] <= *band.up_to_hz)) {
      EXPECT_TRUE(holds) << "at " << static_cast<double>(sweep.hz[p]);
    } else {
      EXPECT_FALSE(holds) << "at " << static_cast<double>(sweep.hz[p]);
      break;
    }
  }
}

// With ideal parts every build on target holds over the whole sweep, and the best matched is
// chosen: at least as well matched as the next and the plain build, where that is on target (a
// plain build off target by more than the limit has no band at all).
TEST(BandSearch, IdealPartsGiveTheBestMatchedBuild) {
  const std::pair<const char*, const char*> pads[] = {
      {"t", "75"}, {"pi", "75"}, {"bridged-t", "50"}, {"h", "50"}, {"o", "50"}};
  for (const auto& [pad, load] : pads) {
    const Checked<Report> report =
        run_request(band_request({pad, "50", load, "12", "1", "ideal", "1MHz:10GHz"}));
    ASSERT_TRUE(report) << report.reason();
    const PadReport& p = only_pad(report);
    ASSERT_TRUE(p.band) << pad;
    const BandDesign& d = *p.band;
    EXPECT_TRUE(d.best.band.whole_sweep) << pad;
    const bool on_target = padcalc::fabs(d.plain.dc_attenuation_db - d.target_db) <= 0.1_ext;
    EXPECT_EQ(d.plain.band.whole_sweep, on_target) << pad;
    if (on_target) {
      EXPECT_GE(d.best.dc.worst_return_loss_db, d.plain.dc.worst_return_loss_db) << pad;
    }
    for (const BandBuild& b : d.next) {
      EXPECT_TRUE(b.band.whole_sweep) << pad;
      EXPECT_GE(d.best.dc.worst_return_loss_db, b.dc.worst_return_loss_db) << pad;
    }
    // The plain build is the DC search's own choice.
    Request plain = band_request({pad, "50", load, "12", "1", "ideal", "1MHz:10GHz"});
    plain.optimise.clear();
    const Checked<Report> standard = run_request(plain);
    EXPECT_EQ(d.plain.network.resistors, only_pad(standard).standard->network.resistors) << pad;
    EXPECT_EQ(p.notes.size(), 0u) << pad;
  }
}

const BandCase kCases[] = {
    {"t", "50", "50", "10", "2", "0402,0603", "10MHz:6GHz"},
    {"t", "50", "50", "10", "1", "0402", "10MHz:6GHz"},
    {"pi", "50", "50", "10", "2", "0402,0603", "10MHz:6GHz"},
    {"t", "50", "50", "20", "2", "0603,0805,1206", "10MHz:10GHz"},
    {"pi", "50", "75", "15", "1", "0805,0402", "1MHz:8GHz"},
    {"t", "50", "50", "3", "2", "1206,0603,0402", "10MHz:20GHz"},
    {"bridged-t", "75", "75", "6", "1", "0603,0402", "10MHz:5GHz"},
    {"h", "50", "50", "10", "1", "0805,0603", "10MHz:3GHz"},
};

class EveryBuild : public ::testing::TestWithParam<BandCase> {};

// The bands reported for each build are those its own sweep gives (on target, and flat about its
// own DC value), the chosen build's flat band is the pad's response's, and the chosen band on
// target never ends below the near range of the plain build's or the others'.
TEST_P(EveryBuild, HoldsItsBandSweptAloneAndBeatsThePlainBuild) {
  const Checked<Report> report = run_request(band_request(GetParam()));
  const PadReport& pad = only_pad(report);
  ASSERT_TRUE(pad.band && pad.response);
  const BandDesign& d = *pad.band;
  const RfOptions& rf = *report->options.rf;
  const std::vector<Extended> hz = rf.frequencies();
  SweepLimits first = rf.limits;
  first.flatness_db.resize(1);
  std::vector<const BandBuild*> builds{&d.best, &d.plain};
  for (const BandBuild& b : d.next)
    builds.push_back(&b);
  for (const BandBuild* b : builds) {
    const PadResponse alone = pad_response(band_network(*b, pad.part_builds()), hz, first);
    const FlatBand& band = alone.summary.flat.front();
    EXPECT_EQ(band.whole_sweep, b->flat.whole_sweep);
    ASSERT_EQ(band.up_to_hz.has_value(), b->flat.up_to_hz.has_value());
    if (band.up_to_hz) {
      EXPECT_NEAR(static_cast<double>(*band.up_to_hz / *b->flat.up_to_hz), 1.0, 1e-12);
    }
    expect_on_target(alone.sweep, b->band, d.target_db, first);
    EXPECT_NEAR(static_cast<double>(alone.summary.dc.attenuation_db - b->dc_attenuation_db), 0.0,
                1e-12);
  }
  // The band is never bought with the attenuation asked for.
  const Extended designed = report->steps.front().loss_db;
  const Extended allowed =
      std::max(first.flatness_db.front(), padcalc::fabs(d.plain.dc_attenuation_db - designed));
  for (const BandBuild* b : builds)
    EXPECT_LE(padcalc::fabs(b->dc_attenuation_db - designed), allowed + 1e-12_ext);
  const FlatBand& reported = pad.response->summary.flat.front();
  EXPECT_EQ(reported.whole_sweep, d.best.flat.whole_sweep);
  EXPECT_EQ(reported.up_to_hz, d.best.flat.up_to_hz);
  EXPECT_EQ(d.target_db, designed);
  EXPECT_TRUE(near_band(band_reach(d.best.band), band_reach(d.plain.band)) ||
              band_reach(d.best.band) > band_reach(d.plain.band));
  for (const BandBuild& b : d.next)
    EXPECT_TRUE(near_band(band_reach(d.best.band), band_reach(b.band)) ||
                band_reach(d.best.band) > band_reach(b.band));
  // Pruned: of many builds, far fewer swept than the choices allow.
  EXPECT_LE(d.probed, d.builds);
  if (d.builds > 100) {
    EXPECT_LT(d.probed, d.builds / 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Pads, EveryBuild, ::testing::ValuesIn(kCases));

// Where parts of two or a smaller size are known to win: the search finds them.
struct WinCase {
  BandCase request;
  bool two_part_leg;  // some resistor of the best build is two parts
  bool smaller_size;  // some resistor is smaller than the first size
};

const WinCase kWins[] = {
    // Two parts in parallel halve a series arm's inductance: the 10 dB T in 0402 to 6 GHz.
    {{"t", "50", "50", "10", "2", "0402", "10MHz:6GHz"}, true, false},
    // A 20 dB T in 1206 reaches far higher with 0603 parts in place.
    {{"t", "50", "50", "20", "1", "1206,0603", "10MHz:10GHz"}, false, true},
    {{"pi", "50", "50", "6", "1", "0805,0402", "10MHz:8GHz"}, false, true},
};

TEST(BandSearch, FindsTheBuildsKnownToWin) {
  for (const WinCase& w : kWins) {
    const Checked<Report> report = run_request(band_request(w.request));
    const PadReport& pad = only_pad(report);
    ASSERT_TRUE(pad.band);
    const BandBuild& best = pad.band->best;
    bool two = false, smaller = false;
    for (std::size_t i = 0; i < best.values.size(); ++i) {
      two = two || (best.values[i] && best.values[i]->second);
      smaller =
          smaller || (best.values[i] && best.packages[i].size < pad.band->plain.packages[i].size);
    }
    EXPECT_EQ(two, w.two_part_leg) << w.request.pad << " " << w.request.packages;
    EXPECT_EQ(smaller, w.smaller_size) << w.request.pad << " " << w.request.packages;
    EXPECT_GT(band_reach(best.band), band_reach(pad.band->plain.band)) << w.request.packages;
  }
}

// With --compensate, a capacitor across one part where it widens the band, and none where it
// cannot: the band of the compensated build is its own band swept alone, and the build without
// the capacitor is the search's best without --compensate.
struct CompensationCase {
  BandCase request;
  bool capacitor;  // a capacitor widens the band
};

const CompensationCase kCompensations[] = {
    // The series arms' inductance ends the band of a 10 dB T in 0805 to 6 GHz.
    {{"t", "50", "50", "10", "1", "0805", "10MHz:6GHz"}, true},
    {{"pi", "50", "50", "10", "1", "0603", "10MHz:8GHz"}, true},
    // Ideal parts are flat over the whole sweep: nothing to widen.
    {{"t", "50", "50", "10", "1", "ideal", "10MHz:6GHz"}, false},
    // Already flat to the top of the sweep.
    {{"t", "50", "50", "10", "1", "0402", "10MHz:500MHz"}, false},
};

TEST(BandSearch, CompensatesOnlyWhereACapacitorWidensTheBand) {
  for (const CompensationCase& c : kCompensations) {
    const std::string name = c.request.pad + " " + c.request.packages + " " + c.request.freq;
    Request plain = band_request(c.request);
    const Checked<Report> uncompensated = run_request(plain);
    Request t = plain;
    t.compensate = true;
    const Checked<Report> report = run_request(t);
    const PadReport& pad = only_pad(report);
    const BandBuild& without = only_pad(uncompensated).band->best;
    ASSERT_TRUE(pad.band && pad.response) << name;
    const BandBuild& best = pad.band->best;
    EXPECT_EQ(best.network.resistors, without.network.resistors) << name;
    EXPECT_EQ(best.capacitor.has_value(), c.capacitor) << name;
    if (!best.capacitor) {
      EXPECT_EQ(band_reach(best.band), band_reach(without.band)) << name;
      continue;
    }
    EXPECT_GT(band_reach(best.band), band_reach(without.band)) << name;
    EXPECT_GE(best.capacitor->farad, kSmallestCompensation) << name;
    EXPECT_LE(best.capacitor->farad, kLargestCompensation) << name;
    // Its band is the compensated build's own, and the pad's response is that build's.
    const RfOptions& rf = *report->options.rf;
    SweepLimits first = rf.limits;
    first.flatness_db.resize(1);
    const PadResponse alone =
        pad_response(band_network(best, pad.part_builds()), rf.frequencies(), first);
    EXPECT_EQ(alone.summary.flat.front().up_to_hz, best.flat.up_to_hz) << name;
    EXPECT_EQ(alone.summary.flat.front().whole_sweep, best.flat.whole_sweep) << name;
    expect_on_target(alone.sweep, best.band, pad.band->target_db, first);
    EXPECT_EQ(pad.response->summary.flat.front().up_to_hz, best.flat.up_to_hz) << name;
    // The plain build and the next take none.
    EXPECT_FALSE(pad.band->plain.capacitor) << name;
    for (const BandBuild& b : pad.band->next)
      EXPECT_FALSE(b.capacitor) << name;
  }
}

TEST(BandSearch, CompensationValuesAreTheE12From100fFTo10pF) {
  const std::vector<Extended> values = compensation_values();
  ASSERT_EQ(values.size(), 25u);  // two decades and the top
  EXPECT_NEAR(static_cast<double>(values.front()), 0.1e-12, 1e-25);
  EXPECT_NEAR(static_cast<double>(values[1]), 0.12e-12, 1e-25);
  EXPECT_NEAR(static_cast<double>(values[23]), 8.2e-12, 1e-24);
  EXPECT_EQ(values.back(), kLargestCompensation);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

// A best build that stops short of the top says how far it gets and what would go further.
TEST(BandSearch, ShortfallNamesWhatGoesFurther) {
  const Checked<Report> report =
      run_request(band_request({"t", "50", "50", "20", "2", "0805,1206", "10MHz:20GHz"}));
  const PadReport& pad = only_pad(report);
  ASSERT_FALSE(pad.band->best.band.whole_sweep);
  ASSERT_FALSE(pad.notes.empty());
  const std::string& note = pad.notes.back();
  EXPECT_NE(note.find("no build of these parts keeps the attenuation within 0.1 dB of 20 dB to "
                      "20.00 GHz: the best reaches "),
            std::string::npos)
      << note;
  EXPECT_NE(note.find("smaller parts (0201, 0402, 0603), thin-film parts or a distributed pad"),
            std::string::npos)
      << note;
}

TEST(BandSearch, RefusesWhatItCannotSearch) {
  struct Refusal {
    void (*change)(Request&);
    const char* reason;
  };
  const Refusal refusals[] = {
      {[](Request& t) { t.optimise = "flat"; }, "--optimise: 'flat' is not band"},
      {[](Request& t) { t.freq.clear(), t.points.clear(); },
       "--optimise band needs a sweep: --freq START:STOP"},
      {[](Request& t) { t.series.clear(), t.legs = "1"; },
       "--optimise band needs --series to choose values from"},
      {[](Request& t) { t.optimise.clear(); },
       "--package 0402,0603: a choice of sizes needs --optimise band to choose among them"},
      {[](Request& t) { t.package = "0402,0603,0402"; }, "--package: 0402 is listed twice"},
      {[](Request& t) { t.optimise.clear(), t.package = "0402", t.compensate = true; },
       "--compensate needs --optimise band: it widens the band of its best build"},
      {[](Request& t) { t.package = "0402,0404"; },
       "--package: '0404' is none of 0201, 0402, 0603, 0805, 1206, 2512, ideal"},
      {[](Request& t) {
         t.command = Command::kAnalyse;
         t.network_values = {"27,24,36"};
       },
       "--optimise band chooses the values: design, not analyse"},
      {[](Request& t) {
         t.command = Command::kSplitter;
         t.impedance = "50";
         t.ways = "2";
       },
       "--optimise band builds pads: design, not splitter"},
  };
  for (const Refusal& r : refusals) {
    Request t = band_request({"t", "50", "50", "10", "2", "0402,0603", "10MHz:6GHz"});
    r.change(t);
    const Checked<Report> report = run_request(t);
    ASSERT_FALSE(report) << r.reason;
    EXPECT_EQ(report.reason(), r.reason);
  }
}

}  // namespace
}  // namespace padtool

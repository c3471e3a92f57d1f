// The search for a band held against a brute force: every build of the neighbourhood the manual
// promises (each resistor the DC search's value or the standard values two either side of the
// exact value, with --legs 2 the two-part legs nearest it, each part any size listed) has its
// band on target found in full, and the places are filled as the manual ranks them. The pruned
// search must return the same best build and the same runners-up in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "padtool/door/door.hpp"
#include "padtool/network/network_evaluation.hpp"
#include "padtool/network/port_match.hpp"
#include "padtool/parts/band_search.hpp"
#include "padtool/rf/band_probe.hpp"

namespace padtool {
namespace {

struct Job {
  std::string pad, loss, legs, packages, freq;
  std::vector<std::string> best;  // the best build's values where known by hand, else empty
  double best_hz = 0.0;           // and how far its band reaches, to a part in a thousand
};

Request job_request(const Job& j) {
  Request t;
  t.source = "50";
  t.load = "50";
  t.loss = j.loss;
  t.pad = j.pad;
  t.series = "E24";
  t.legs = j.legs;
  t.package = j.packages;
  t.freq = j.freq;
  t.points = "101";
  t.optimise = "band";
  return t;
}

// One build of the brute force with what ranks it.
struct Candidate {
  BandBuild build;
  Extended input_return_loss_db;
  int total_size;
};

// A figure to a part in a million of a dB, as the ranking compares the match.
long long micro_db(Extended x) {
  return static_cast<long long>(std::clamp(padcalc::round(x * 1e6_ext), -1e18_ext, 1e18_ext));
}

// The manual's order of near equals: the better match at DC (worst port, then the input), the
// hard limit, the DC score, fewer parts, then the larger sizes. Ties keep the order met.
bool ranks_first(const Candidate& a, const Candidate& b) {
  const Judgement &x = a.build.dc, &y = b.build.dc;
  if (micro_db(x.worst_return_loss_db) != micro_db(y.worst_return_loss_db))
    return micro_db(x.worst_return_loss_db) > micro_db(y.worst_return_loss_db);
  if (micro_db(a.input_return_loss_db) != micro_db(b.input_return_loss_db))
    return micro_db(a.input_return_loss_db) > micro_db(b.input_return_loss_db);
  if (x.within_limits != y.within_limits)
    return x.within_limits;
  if (micro_db(x.score_db) != micro_db(y.score_db))
    return micro_db(x.score_db) < micro_db(y.score_db);
  if (x.parts != y.parts)
    return x.parts < y.parts;
  return a.total_size > b.total_size;
}

// Every build of the neighbourhood, in the order the search meets equals: values with the last
// resistor's choice turning fastest, then sizes likewise.
std::vector<Candidate> every_build(const PadReport& pad, const Report& report, const Job& job) {
  const PadNetwork& exact = pad.exact;
  const SearchGoal goal{.series = ESeries::kE24,
                        .attenuation_db = report.steps.front().loss_db,
                        .legs = 1,
                        .prefer = report.options.prefer,
                        .min_return_loss_db = report.options.min_return_loss_db};
  const StandardChoice plain = choose_standard_values(exact, goal);
  std::vector<std::vector<std::optional<Leg>>> values;
  for (std::size_t i = 0; i < exact.resistors.size(); ++i) {
    std::vector<std::optional<Leg>> v{plain.values[i]};
    for (const StandardValue& s : neighbouring_values(goal.series, exact.resistors[i], 2))
      if (s != plain.values[i]->first)
        v.push_back(Leg{s, std::nullopt, LegJoin::kSingle});
    if (job.legs == "2")
      for (const Leg& leg : neighbouring_legs(goal.series, exact.resistors[i], kLegsPerSide))
        if (leg.second)
          v.push_back(leg);
    values.push_back(v);
  }
  const std::vector<BandPackage>& sizes = report.options.band->packages;
  const DcJudge judge(exact, goal);
  const Extended allowed =
      std::max(0.1_ext, padcalc::fabs(attenuation_db(plain.network) - goal.attenuation_db));
  const std::vector<Extended> hz = report.options.rf->frequencies();
  const std::size_t n = exact.resistors.size();
  std::vector<Candidate> out;
  std::vector<std::size_t> at(n, 0);
  for (bool more = true; more;) {
    PadNetwork network = exact;
    int parts = 0;
    for (std::size_t i = 0; i < n; ++i) {
      network.resistors[i] = Real(values[i][at[i]]->ohms());
      parts += values[i][at[i]]->parts();
    }
    if (padcalc::fabs(attenuation_db(network) - goal.attenuation_db) <= allowed) {
      const Extended input = return_loss_db(port_resistance(network, 0), termination(exact, 0));
      std::size_t size_sets = 1;
      for (std::size_t i = 0; i < n; ++i)
        size_sets *= sizes.size();
      for (std::size_t z = 0; z < size_sets; ++z) {
        BandBuild b;
        b.network = network;
        b.dc = judge(network, parts);
        // The last resistor's size turns fastest.
        std::vector<std::size_t> pick(n);
        for (std::size_t i = n, rest = z; i-- > 0; rest /= sizes.size())
          pick[i] = rest % sizes.size();
        int total = 0;
        for (std::size_t i = 0; i < n; ++i) {
          b.values.push_back(values[i][at[i]]);
          b.packages.push_back(sizes[pick[i]]);
          total += sizes[pick[i]].size;
        }
        const RfNetwork rf = band_network(b, pad.part_builds());
        BandProbe probe(rf, goal.attenuation_db, 0.1_ext, 20.0_ext);
        b.band = probe.band(hz);
        out.push_back({b, input, total});
      }
    }
    std::size_t wheel = n;
    while (wheel > 0 && ++at[wheel - 1] == values[wheel - 1].size())
      at[--wheel] = 0;
    more = wheel > 0;
  }
  std::stable_sort(out.begin(), out.end(), ranks_first);
  return out;
}

// The places as the manual fills them: the furthest band left, and of the builds near it the
// first in the order of near equals.
std::vector<const BandBuild*> places(const std::vector<Candidate>& all, std::size_t count) {
  std::vector<const Candidate*> left;
  for (const Candidate& c : all)
    left.push_back(&c);
  std::vector<const BandBuild*> out;
  while (out.size() < count && !left.empty()) {
    Extended furthest = -std::numeric_limits<Extended>::infinity();
    for (const Candidate* c : left)
      furthest = std::max(furthest, band_reach(c->build.band));
    const auto near = [&](const Candidate* c) {
      const Extended r = band_reach(c->build.band);
      if (!std::isfinite(static_cast<double>(furthest)) || !std::isfinite(static_cast<double>(r)))
        return r == furthest;
      return r >= 0.99_ext * furthest;
    };
    const auto first = std::find_if(left.begin(), left.end(), near);
    out.push_back(&(*first)->build);
    left.erase(first);
  }
  return out;
}

std::string describe(const BandBuild& b) {
  std::string text;
  for (std::size_t i = 0; i < b.values.size(); ++i)
    text += (i ? " " : "") + b.values[i]->label() + " " + b.packages[i].name;
  return text;
}

const Job kJobs[] = {
    // Checked by hand: a 20 dB pad on target to as high as E24 parts of 0402 and 0603 go.
    {"t", "20", "1", "0402,0603", "10MHz:6GHz", {"43", "47", "11"}, 0.992e9},
    {"pi", "20", "1", "0402,0603", "10MHz:6GHz", {"68", "51", "240"}, 3.112e9},
    {"t", "10", "1", "0805,0402", "10MHz:6GHz", {}, 0.0},
    {"pi", "6", "1", "0603,0402", "10MHz:8GHz", {}, 0.0},
    {"t", "10", "2", "0402", "10MHz:6GHz", {}, 0.0},
};

class BandBruteForce : public ::testing::TestWithParam<Job> {};

TEST_P(BandBruteForce, SearchFindsTheBruteForcesPlaces) {
  const Job& job = GetParam();
  const Checked<Report> report = run_request(job_request(job));
  ASSERT_TRUE(report) << report.reason();
  const PadReport& pad = report->steps.front().pads.front();
  ASSERT_TRUE(pad.band);
  const BandDesign& d = *pad.band;
  const std::vector<Candidate> all = every_build(pad, *report, job);
  EXPECT_EQ(all.size(), d.builds);
  const std::vector<const BandBuild*> expected = places(all, 1 + kNextBuilds);
  std::vector<const BandBuild*> found{&d.best};
  for (const BandBuild& b : d.next)
    found.push_back(&b);
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t k = 0; k < found.size(); ++k) {
    EXPECT_EQ(describe(*found[k]), describe(*expected[k])) << "place " << k;
    EXPECT_EQ(band_reach(found[k]->band), band_reach(expected[k]->band)) << "place " << k;
  }
  if (!job.best.empty()) {
    for (std::size_t i = 0; i < job.best.size(); ++i)
      EXPECT_EQ(d.best.values[i]->label(), job.best[i]) << describe(d.best);
    EXPECT_NEAR(static_cast<double>(band_reach(d.best.band)) / job.best_hz, 1.0, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Jobs, BandBruteForce, ::testing::ValuesIn(kJobs));

}  // namespace
}  // namespace padtool

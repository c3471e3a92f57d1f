#include "padtool/parts/band_search.hpp"

#include "padtool/parts/e_series.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

#include "padtool/network/network_evaluation.hpp"
#include "padtool/network/port_match.hpp"
#include "padtool/rf/band_probe.hpp"
#include "padtool/rf/chip_package.hpp"
#include "padtool/rf/two_port_figures.hpp"
#include "padtool/text/number_text.hpp"

namespace padtool {

namespace {

using Choices = std::vector<std::vector<std::size_t>>;

// Visits every combination of counts[k] choices, the last turning fastest.
template <class Visit>
void each_combination(const std::vector<std::size_t>& counts, Visit&& visit) {
  std::vector<std::size_t> at(counts.size(), 0);
  for (;;) {
    visit(at);
    std::size_t wheel = at.size();
    while (wheel > 0 && ++at[wheel - 1] == counts[wheel - 1])
      at[--wheel] = 0;
    if (wheel == 0)
      return;
  }
}

// The values a resistor of its own may take: the DC search's first, then the standard values
// nearest the exact value, kBandStepsPerSide either side of it, then (with legs of two) the
// two-part legs nearest the exact value.
std::vector<std::optional<Leg>> value_choices(const std::optional<Leg>& plain, Extended exact,
                                              const SearchGoal& goal) {
  if (!plain)
    return {std::nullopt};
  std::vector<std::optional<Leg>> out{plain};
  for (const StandardValue& value : neighbouring_values(goal.series, exact, kBandStepsPerSide))
    if (value != plain->first || plain->second)
      out.push_back(Leg{value, std::nullopt, LegJoin::kSingle});
  if (goal.legs == kMostLegParts)
    for (const Leg& leg : neighbouring_legs(goal.series, exact, kLegsPerSide))
      if (leg.second)
        out.push_back(leg);
  return out;
}

// What a build's network is made from, kept from one build to the next so that trying a build
// allocates nothing.
struct NetworkScratch {
  std::vector<std::optional<PartPair>> pairs;
  std::vector<Parasitics> parasitics;
  RfNetwork network;
};

// The build as the frequency analysis sees it (band_network), into `scratch.network`.
void make_network(const BandBuild& build, std::span<const PartBuild> builds,
                  NetworkScratch& scratch) {
  scratch.pairs.assign(build.values.size(), std::nullopt);
  for (std::size_t i = 0; i < scratch.pairs.size(); ++i)
    if (const std::optional<Leg>& leg = build.values[i]; leg && leg->second)
      scratch.pairs[i] =
          PartPair{leg->first.ohms(), leg->second->ohms(), leg->join == LegJoin::kSeries};
  scratch.parasitics.clear();
  for (const BandPackage& package : build.packages)
    scratch.parasitics.push_back(package.parasitics);
  // A capacitor across a part of one standard part sits beside that part's own capacitance.
  if (build.capacitor)
    scratch.parasitics[build.capacitor->part].parallel_farad += build.capacitor->farad;
  rf_network(build.network, builds, std::span<const Parasitics>(scratch.parasitics), scratch.pairs,
             scratch.network);
}

// A set of values for the resistors of their own, judged at DC.
struct ValueSet {
  std::vector<std::size_t> at;  // one choice per resistor of its own
  Judgement dc;
  Extended input_return_loss_db = 0.0_ext;  // at the first port, where the source sees it
};

// A figure in steps of `step`: a build and its mirror image, equal but for the last bits of the
// arithmetic, compare equal, and go to the one met first.
// A perfect match (an infinite return loss) counts as the most steps of all.
long long steps_of(Extended x, Extended step) {
  constexpr Extended kMostSteps = 1e18_ext;
  return static_cast<long long>(std::clamp(padcalc::round(x / step), -kMostSteps, kMostSteps));
}

// How well a set of values is matched at DC, as a key that sorts the better matched first: the
// higher return loss at the worst port, then at the input (of a build and its mirror image, the
// one the source sees better matched), then the better judgement (the hard return-loss limit,
// the score, fewer parts); each to a part in a million of a dB. Worked out once per set, since
// putting the builds in order compares their sets many times over.
using MatchRank = std::tuple<long long, long long, bool, long long, int>;

MatchRank match_rank(const ValueSet& set) {
  constexpr Extended kStepDb = 1e-6_ext;
  return {-steps_of(set.dc.worst_return_loss_db, kStepDb),
          -steps_of(set.input_return_loss_db, kStepDb), !set.dc.within_limits,
          steps_of(set.dc.score_db, kStepDb), set.dc.parts};
}

// A build to visit: a set of values and a choice of sizes, each by its index.
struct Visit {
  std::size_t set;
  std::size_t sizes;
};

// Each part's leader: itself, or the part its topology gangs it to. A symmetric pad's mirror
// images are left apart.
std::vector<std::size_t> topology_leaders(const PadNetwork& exact) {
  const Topology& t = *exact.topology;
  std::vector<std::size_t> leader(exact.resistors.size());
  for (std::size_t i = 0; i < leader.size(); ++i)
    leader[i] =
        t.parts[i].same_as != kNotGanged ? leader[static_cast<std::size_t>(t.parts[i].same_as)] : i;
  return leader;
}

// The places of the ranking (band_search.hpp), from builds in the order they were visited:
// the furthest band of the builds left, and of those near it the first visited, the best
// matched; at most `places`.
std::vector<std::size_t> ranking(const std::vector<BandBuild>& builds, std::size_t places) {
  std::vector<std::size_t> left(builds.size());
  for (std::size_t k = 0; k < left.size(); ++k)
    left[k] = k;
  std::vector<std::size_t> out;
  while (out.size() < places && !left.empty()) {
    Extended furthest = band_reach(builds[left.front()].band);
    for (const std::size_t k : left)
      furthest = std::max(furthest, band_reach(builds[k].band));
    const auto first = std::find_if(left.begin(), left.end(), [&](std::size_t k) {
      return near_band(band_reach(builds[k].band), furthest);
    });
    out.push_back(*first);
    left.erase(first);
  }
  return out;
}

class Search {
 public:
  Search(const PadNetwork& exact, std::span<const PartBuild> builds, const BandGoal& goal)
      : exact_(exact), builds_(builds), goal_(goal), judge_(exact, one_part_goal(goal)) {
    plain_ = choose_standard_values(exact, one_part_goal(goal));
    // The input's aim as the DC search takes it: its termination where the exact pad matches it.
    const PortMatch designed = port_match(port_resistance(exact, 0), termination(exact, 0));
    input_aim_ = is_perfect_match(designed.return_loss_db) ? Extended(termination(exact, 0))
                                                           : designed.resistance;
    const std::vector<std::size_t> leader = topology_leaders(exact);
    slot_.resize(exact.resistors.size());
    for (std::size_t i = 0; i < leader.size(); ++i) {
      if (leader[i] == i) {
        own_.push_back(i);
        values_.push_back(value_choices(plain_.values[i], exact.resistors[i], goal.standard));
      }
      slot_[i] =
          static_cast<std::size_t>(std::find(own_.begin(), own_.end(), leader[i]) - own_.begin());
    }
  }

  BandDesign run() {
    const std::vector<ValueSet> sets = value_sets();
    const std::vector<std::vector<std::size_t>> sizes = size_sets();
    BandDesign design;
    design.target_db = goal_.standard.attenuation_db;
    design.builds = sets.size() * sizes.size();
    const std::size_t keep = 1 + kNextBuilds;
    std::vector<BandBuild> probed;   // in the order visited
    std::vector<Extended> furthest;  // the `keep` furthest reaches probed, furthest first
    // Each set's DC attenuation as the sweep takes it, worked out when a build of it is first
    // probed.
    std::vector<std::optional<Extended>> dc_db(sets.size());
    // Each build is made in `trial`, its network in `scratch` and tried on `probe`, all three
    // kept from one build to the next: most builds are passed over after one frequency, and
    // making each afresh would cost more than solving it.
    BandBuild trial;
    trial.network = exact_;
    NetworkScratch scratch;
    std::optional<BandProbe> probe;
    for (const Visit& visit : visits(sets, sizes)) {
      if (furthest.size() == keep && furthest.back() == kWholeSweep)
        break;
      assign_build(trial, sets[visit.set], sizes[visit.sizes]);
      make_network(trial, builds_, scratch);
      if (probe)
        probe->lay_out(scratch.network);
      else
        probe.emplace(scratch.network, goal_.standard.attenuation_db, goal_.within_db,
                      goal_.return_loss_db);
      if (furthest.size() == keep) {
        ++design.tried;
        if (const std::optional<Extended> hz = trial_frequency(furthest.back());
            hz && probe->failed_at(*hz))
          continue;
      }
      ++design.probed;
      if (!dc_db[visit.set])
        dc_db[visit.set] = dc_attenuation(sets[visit.set]);
      BandBuild build = trial;
      build.dc_attenuation_db = *dc_db[visit.set];
      build.band = probe->band(goal_.hz);
      const Extended reach = band_reach(build.band);
      furthest.insert(std::upper_bound(furthest.begin(), furthest.end(), reach, std::greater<>()),
                      reach);
      if (furthest.size() > keep)
        furthest.pop_back();
      probed.push_back(std::move(build));
    }
    const std::vector<std::size_t> places = ranking(probed, keep);
    design.best = std::move(probed[places.front()]);
    design.compensate = goal_.options->compensate;
    if (design.compensate)
      compensate(design.best);
    for (std::size_t k = 1; k < places.size(); ++k)
      design.next.push_back(std::move(probed[places[k]]));
    design.plain = plain_build();
    for (BandBuild* b : {&design.best, &design.plain})
      add_flat(*b);
    for (BandBuild& b : design.next)
      add_flat(b);
    return design;
  }

 private:
  static constexpr Extended kWholeSweep = std::numeric_limits<Extended>::infinity();

  static SearchGoal one_part_goal(const BandGoal& goal) {
    SearchGoal one = goal.standard;
    one.legs = 1;
    return one;
  }

  // Every set of values, judged at DC, in the order they are met.
  std::vector<ValueSet> value_sets() {
    std::vector<std::size_t> counts;
    for (const auto& choices : values_)
      counts.push_back(choices.size());
    std::vector<ValueSet> sets;
    PadNetwork trial = exact_;
    // The band is not bought with the attenuation asked for: a set stays within the first
    // flatness limit of it, or within the plain build's own error where that is larger.
    std::vector<std::size_t> plain_at(values_.size(), 0);
    place(trial, plain_at);
    const Extended allowed = std::max(
        goal_.within_db, padcalc::fabs(attenuation_db(trial) - goal_.standard.attenuation_db));
    each_combination(counts, [&](const std::vector<std::size_t>& at) {
      const int parts = place(trial, at);
      if (padcalc::fabs(attenuation_db(trial) - goal_.standard.attenuation_db) <= allowed)
        sets.push_back(
            {at, judge_(trial, parts), return_loss_db(port_resistance(trial, 0), input_aim_)});
    });
    return sets;
  }

  // Every choice of sizes for the resistors of their own (the first size for a resistor not
  // built: it has no part to size).
  std::vector<std::vector<std::size_t>> size_sets() const {
    std::vector<std::size_t> counts;
    for (std::size_t k = 0; k < own_.size(); ++k)
      counts.push_back(builds_[own_[k]] == PartBuild::kPart && values_[k].front()
                           ? goal_.options->packages.size()
                           : 1);
    std::vector<std::vector<std::size_t>> sets;
    each_combination(counts, [&](const std::vector<std::size_t>& at) { sets.push_back(at); });
    return sets;
  }

  // The sum of the sizes of every part: the larger, the cooler the build runs.
  int total_size(const std::vector<std::size_t>& sizes) const {
    int size = 0;
    for (std::size_t i = 0; i < slot_.size(); ++i)
      size += goal_.options->packages[sizes[slot_[i]]].size;
    return size;
  }

  // Every build in the order of near-ties: the better matched first, then the larger sizes,
  // then as met.
  std::vector<Visit> visits(const std::vector<ValueSet>& sets,
                            const std::vector<std::vector<std::size_t>>& sizes) const {
    std::vector<int> totals;
    for (const std::vector<std::size_t>& s : sizes)
      totals.push_back(total_size(s));
    std::vector<MatchRank> ranks;
    for (const ValueSet& set : sets)
      ranks.push_back(match_rank(set));
    std::vector<Visit> out;
    out.reserve(sets.size() * sizes.size());
    for (std::size_t v = 0; v < sets.size(); ++v)
      for (std::size_t z = 0; z < sizes.size(); ++z)
        out.push_back({v, z});
    std::stable_sort(out.begin(), out.end(), [&](const Visit& a, const Visit& b) {
      if (ranks[a.set] != ranks[b.set])
        return ranks[a.set] < ranks[b.set];
      return totals[a.sizes] > totals[b.sizes];
    });
    return out;
  }

  // The values of `at` in place in `trial`; the standard parts they take.
  int place(PadNetwork& trial, const std::vector<std::size_t>& at) const {
    int parts = 0;
    for (std::size_t i = 0; i < slot_.size(); ++i) {
      const std::optional<Leg>& leg = values_[slot_[i]][at[slot_[i]]];
      trial.resistors[i] = leg ? Real(leg->ohms()) : exact_.resistors[i];
      parts += leg ? leg->parts() : 0;
    }
    return parts;
  }

  // The build of a set of values and a choice of sizes, in `build`: a build made before, or
  // one holding the exact pad.
  void assign_build(BandBuild& build, const ValueSet& set,
                    const std::vector<std::size_t>& size) const {
    place(build.network, set.at);
    build.values.resize(slot_.size());
    build.packages.resize(slot_.size());
    for (std::size_t i = 0; i < slot_.size(); ++i) {
      build.values[i] = values_[slot_[i]][set.at[slot_[i]]];
      build.packages[i] = goal_.options->packages[size[slot_[i]]];
    }
    build.dc = set.dc;
  }

  BandBuild make_build(const ValueSet& set, const std::vector<std::size_t>& size,
                       Extended dc_db) const {
    BandBuild build;
    build.network = exact_;
    assign_build(build, set, size);
    build.dc_attenuation_db = dc_db;
    return build;
  }

  // The DC attenuation of a set of values, as the sweep's summary takes it.
  Extended dc_attenuation(const ValueSet& set) const {
    const BandBuild build = make_build(set, std::vector<std::size_t>(own_.size(), 0), 0.0_ext);
    return two_port_figures(dc_scattering(band_network(build, builds_))).attenuation_db;
  }

  // The point of the sweep a build must hold at to take a place from builds whose bands reach
  // `furthest` and beyond: the last at or below their near range, or the first point when none
  // is (a build with no band cannot take a place from a band); none when every build may.
  std::optional<Extended> trial_frequency(Extended furthest) const {
    if (!(furthest > -kWholeSweep))
      return std::nullopt;
    const Extended near = (1.0_ext - kNearBandFraction) * furthest;
    const auto above = std::upper_bound(goal_.hz.begin(), goal_.hz.end(), near);
    return above == goal_.hz.begin() ? goal_.hz.front() : *(above - 1);
  }

  // The band of a build on target.
  FlatBand on_target(const BandBuild& build) const {
    const RfNetwork network = band_network(build, builds_);  // the probe refers to it
    BandProbe probe(network, goal_.standard.attenuation_db, goal_.within_db, goal_.return_loss_db);
    return probe.band(goal_.hz);
  }

  // The flatness of a build about its own DC attenuation, as the sweep's summary has it.
  void add_flat(BandBuild& build) const {
    const RfNetwork network = band_network(build, builds_);
    BandProbe probe(network, build.dc_attenuation_db, goal_.within_db, goal_.return_loss_db);
    build.flat = probe.band(goal_.hz);
  }

  // The capacitor across one part that widens the build's band most, if one does.
  void compensate(BandBuild& build) const {
    if (build.band.whole_sweep)
      return;
    const std::vector<Extended> values = compensation_values();
    Extended reach = band_reach(build.band);
    for (std::size_t i = 0; i < build.values.size(); ++i) {
      // One standard part: a leg of two would share the capacitor between its parts.
      if (builds_[i] != PartBuild::kPart || !build.values[i] || build.values[i]->second)
        continue;
      for (const Extended farad : values) {
        BandBuild trial = build;
        trial.capacitor = Compensation{i, farad};
        const FlatBand band = on_target(trial);
        if (band_reach(band) > reach) {
          reach = band_reach(band);
          build.band = band;
          build.capacitor = trial.capacitor;
        }
      }
    }
  }

  // The DC search's values, one part each, all of the first size.
  BandBuild plain_build() const {
    ValueSet plain{std::vector<std::size_t>(own_.size(), 0), {}};
    PadNetwork trial = exact_;
    plain.dc = judge_(trial, place(trial, plain.at));
    BandBuild build =
        make_build(plain, std::vector<std::size_t>(own_.size(), 0), dc_attenuation(plain));
    build.band = on_target(build);
    return build;
  }

  const PadNetwork& exact_;
  std::span<const PartBuild> builds_;
  const BandGoal& goal_;
  DcJudge judge_;
  StandardChoice plain_;
  Extended input_aim_ = 0.0_ext;   // the resistance the input should show
  std::vector<std::size_t> own_;   // the resistors of their own
  std::vector<std::size_t> slot_;  // per part: the resistor of its own whose value it takes
  std::vector<std::vector<std::optional<Leg>>> values_;  // per resistor of its own
};

}  // namespace

std::vector<Parasitics> BandBuild::parasitics() const {
  std::vector<Parasitics> out;
  for (const BandPackage& package : packages)
    out.push_back(package.parasitics);
  return out;
}

BandDesign design_for_band(const PadNetwork& exact, std::span<const PartBuild> builds,
                           const BandGoal& goal) {
  return Search(exact, builds, goal).run();
}

std::vector<Extended> compensation_values() {
  std::vector<Extended> out;
  Extended decade = kSmallestCompensation;
  while (decade < kLargestCompensation * (1.0_ext - 1e-9_ext)) {
    for (const int digits : e_series_decade(ESeries::kE12))
      out.push_back(decade * static_cast<Extended>(digits) / 10.0_ext);
    decade *= 10.0_ext;
  }
  out.push_back(kLargestCompensation);
  return out;
}

RfNetwork band_network(const BandBuild& build, std::span<const PartBuild> builds) {
  NetworkScratch scratch;
  make_network(build, builds, scratch);
  return std::move(scratch.network);
}

std::string band_sizes(const BandBuild& build) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < build.packages.size(); ++i)
    if (build.values[i] &&
        std::find(names.begin(), names.end(), build.packages[i].name) == names.end())
      names.push_back(build.packages[i].name);
  std::string text;
  for (const std::string& name : names)
    text += (text.empty() ? "" : ",") + name;
  return text;
}

bool near_band(Extended reach, Extended furthest) {
  if (!padcalc::isfinite(furthest) || !padcalc::isfinite(reach))
    return reach == furthest;
  return reach >= (1.0_ext - kNearBandFraction) * furthest;
}

Extended band_reach(const FlatBand& band) {
  if (band.whole_sweep)
    return std::numeric_limits<Extended>::infinity();
  return band.up_to_hz.value_or(-std::numeric_limits<Extended>::infinity());
}

std::optional<std::string> shortfall_note(const BandDesign& design, const BandGoal& goal) {
  const FlatBand& band = design.best.band;
  if (band.whole_sweep)
    return std::nullopt;
  std::string note = "no build of these parts keeps the attenuation within " +
                     short_number(goal.within_db) + " dB of " +
                     short_number(goal.standard.attenuation_db) + " dB to " +
                     engineering(goal.hz.back(), "Hz") + ": the best ";
  note += band.up_to_hz ? "reaches " + engineering(*band.up_to_hz, "Hz")
                        : "fails already at " + engineering(goal.hz.front(), "Hz");
  // Smaller chips than any listed, where the table has them, carry less inductance.
  int smallest = std::numeric_limits<int>::max();
  for (const BandPackage& package : goal.options->packages)
    smallest = std::min(smallest, package.size);
  std::string smaller;
  for (int k = 0; k < smallest; ++k)
    smaller += (smaller.empty() ? "" : ", ") +
               std::string(chip_packages()[static_cast<std::size_t>(k)].name);
  note += "; going further takes ";
  if (!smaller.empty())
    note += "smaller parts (" + smaller + "), ";
  return note + "thin-film parts or a distributed pad";
}

}  // namespace padtool

#include "padtool/engine/band_search.hpp"

#include "padtool/engine/e_series.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "padtool/network/network_evaluation.hpp"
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

// The values a resistor of its own may take: the DC search's first, then its neighbours in the
// series, then (with legs of two) the two-part legs nearest the exact value.
std::vector<std::optional<Leg>> value_choices(const std::optional<Leg>& plain, Extended exact,
                                              const SearchGoal& goal) {
  if (!plain)
    return {std::nullopt};
  std::vector<std::optional<Leg>> out{plain};
  const std::vector<StandardValue> around =
      neighbouring_values(goal.series, plain->ohms(), kBandStepsPerSide + 1);
  const auto at = std::find(around.begin(), around.end(), plain->first);
  const std::ptrdiff_t centre = at - around.begin();
  for (std::ptrdiff_t k = centre - kBandStepsPerSide; k <= centre + kBandStepsPerSide; ++k)
    if (k != centre && k >= 0 && k < static_cast<std::ptrdiff_t>(around.size()))
      out.push_back(Leg{around[static_cast<std::size_t>(k)], std::nullopt, LegJoin::kSingle});
  if (goal.legs == kMostLegParts)
    for (const Leg& leg : neighbouring_legs(goal.series, exact, kLegsPerSide))
      if (leg.second)
        out.push_back(leg);
  return out;
}

// A set of values for the resistors of their own, judged at DC.
struct ValueSet {
  std::vector<std::size_t> at;  // one choice per resistor of its own
  Judgement dc;
};

struct Ranked {
  BandBuild build;
  std::size_t order;  // in the search's order: the earlier wins a tie of reach
};

bool ranks_before(const Ranked& a, const Ranked& b) {
  const Extended ra = band_reach(a.build.band), rb = band_reach(b.build.band);
  return ra != rb ? ra > rb : a.order < b.order;
}

class Search {
 public:
  Search(const PadNetwork& exact, std::span<const PartBuild> builds, const BandGoal& goal)
      : exact_(exact), builds_(builds), goal_(goal), judge_(exact, one_part_goal(goal)) {
    const std::vector<ResistorCondition> conditions = resistor_conditions(exact);
    plain_ = choose_standard_values(exact, one_part_goal(goal));
    const std::vector<std::size_t> leader = value_leaders(exact, one_part_goal(goal), conditions);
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
    design.builds = sets.size() * sizes.size();
    std::vector<Ranked> best;
    const std::size_t keep = 1 + kNextBuilds;
    std::size_t order = 0;
    for (const ValueSet& set : sets) {
      const Extended dc_db = dc_attenuation(set);
      for (const std::vector<std::size_t>& size : sizes) {
        if (best.size() == keep && best.back().build.band.whole_sweep) {
          finish(design, best);
          return design;
        }
        BandBuild build = make_build(set, size, dc_db);
        const RfNetwork network = band_network(build, builds_);
        BandProbe probe(network, dc_db, goal_.within_db, goal_.return_loss_db);
        if (best.size() == keep) {
          ++design.tried;
          if (const std::optional<Extended> hz = trial_frequency(best.back().build.band);
              hz && probe.failed_at(*hz)) {
            ++order;
            continue;
          }
        }
        ++design.probed;
        build.band = probe.band(goal_.hz);
        Ranked ranked{std::move(build), order++};
        const auto place = std::upper_bound(best.begin(), best.end(), ranked, ranks_before);
        if (best.size() < keep || place != best.end()) {
          best.insert(place, std::move(ranked));
          if (best.size() > keep)
            best.pop_back();
        }
      }
    }
    finish(design, best);
    return design;
  }

 private:
  static SearchGoal one_part_goal(const BandGoal& goal) {
    SearchGoal one = goal.standard;
    one.legs = 1;
    return one;
  }

  // Every set of values, judged at DC, best first (the DC search's own set first of equals).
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
        sets.push_back({at, judge_(trial, parts)});
    });
    std::stable_sort(sets.begin(), sets.end(),
                     [](const ValueSet& a, const ValueSet& b) { return a.dc.better_than(b.dc); });
    return sets;
  }

  // Every choice of sizes for the resistors of their own, largest first (the first size for a
  // resistor not built: it has no part to size).
  std::vector<std::vector<std::size_t>> size_sets() const {
    std::vector<std::size_t> counts;
    for (std::size_t k = 0; k < own_.size(); ++k)
      counts.push_back(builds_[own_[k]] == PartBuild::kPart && values_[k].front()
                           ? goal_.options->packages.size()
                           : 1);
    std::vector<std::vector<std::size_t>> sets;
    each_combination(counts, [&](const std::vector<std::size_t>& at) { sets.push_back(at); });
    const auto total = [this](const std::vector<std::size_t>& at) {
      int size = 0;
      for (std::size_t i = 0; i < slot_.size(); ++i)
        size += goal_.options->packages[at[slot_[i]]].size;
      return size;
    };
    std::stable_sort(sets.begin(), sets.end(),
                     [&](const auto& a, const auto& b) { return total(a) > total(b); });
    return sets;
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

  BandBuild make_build(const ValueSet& set, const std::vector<std::size_t>& size,
                       Extended dc_db) const {
    BandBuild build;
    build.network = exact_;
    place(build.network, set.at);
    for (std::size_t i = 0; i < slot_.size(); ++i) {
      build.values.push_back(values_[slot_[i]][set.at[slot_[i]]]);
      build.packages.push_back(goal_.options->packages[size[slot_[i]]]);
    }
    build.dc = set.dc;
    build.dc_attenuation_db = dc_db;
    return build;
  }

  // The DC attenuation of a set of values, as the sweep's summary takes it.
  Extended dc_attenuation(const ValueSet& set) const {
    const BandBuild build = make_build(set, std::vector<std::size_t>(own_.size(), 0), 0.0_ext);
    return two_port_figures(dc_scattering(band_network(build, builds_))).attenuation_db;
  }

  // The sweep's point a build must hold at to reach further than `band`: the last at or below
  // its end, or the first point when it has none; none when it holds over the whole sweep.
  std::optional<Extended> trial_frequency(const FlatBand& band) const {
    if (band.whole_sweep)
      return std::nullopt;
    if (!band.up_to_hz)
      return goal_.hz.front();
    const auto above = std::upper_bound(goal_.hz.begin(), goal_.hz.end(), *band.up_to_hz);
    return above == goal_.hz.begin() ? goal_.hz.front() : *(above - 1);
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
        const RfNetwork network = band_network(trial, builds_);
        BandProbe probe(network, build.dc_attenuation_db, goal_.within_db, goal_.return_loss_db);
        const FlatBand band = probe.band(goal_.hz);
        if (band_reach(band) > reach) {
          reach = band_reach(band);
          build.band = band;
          build.capacitor = trial.capacitor;
        }
      }
    }
  }

  void finish(BandDesign& design, std::vector<Ranked>& best) const {
    design.best = std::move(best.front().build);
    design.compensate = goal_.options->compensate;
    if (design.compensate)
      compensate(design.best);
    for (std::size_t k = 1; k < best.size(); ++k)
      design.next.push_back(std::move(best[k].build));
    // The plain build: the DC search's values, one part each, all of the first size.
    ValueSet plain{std::vector<std::size_t>(own_.size(), 0), {}};
    PadNetwork trial = exact_;
    plain.dc = judge_(trial, place(trial, plain.at));
    const Extended dc_db = dc_attenuation(plain);
    design.plain = make_build(plain, std::vector<std::size_t>(own_.size(), 0), dc_db);
    const RfNetwork network = band_network(design.plain, builds_);  // the probe refers to it
    BandProbe probe(network, dc_db, goal_.within_db, goal_.return_loss_db);
    design.plain.band = probe.band(goal_.hz);
  }

  const PadNetwork& exact_;
  std::span<const PartBuild> builds_;
  const BandGoal& goal_;
  DcJudge judge_;
  StandardChoice plain_;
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
  std::vector<std::optional<PartPair>> pairs(build.values.size());
  for (std::size_t i = 0; i < pairs.size(); ++i)
    if (const std::optional<Leg>& leg = build.values[i]; leg && leg->second)
      pairs[i] = PartPair{leg->first.ohms(), leg->second->ohms(), leg->join == LegJoin::kSeries};
  std::vector<Parasitics> parasitics = build.parasitics();
  // A capacitor across a part of one standard part sits beside that part's own capacitance.
  if (build.capacitor)
    parasitics[build.capacitor->part].parallel_farad += build.capacitor->farad;
  return rf_network(build.network, builds, std::span<const Parasitics>(parasitics), pairs);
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

Extended band_reach(const FlatBand& band) {
  if (band.whole_sweep)
    return std::numeric_limits<Extended>::infinity();
  return band.up_to_hz.value_or(-std::numeric_limits<Extended>::infinity());
}

std::optional<std::string> shortfall_note(const BandDesign& design, const BandGoal& goal) {
  const FlatBand& band = design.best.band;
  if (band.whole_sweep)
    return std::nullopt;
  std::string note = "no build of these parts keeps within " + short_number(goal.within_db) +
                     " dB to " + engineering(goal.hz.back(), "Hz") + ": the best ";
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

#include "padtool/parts/legs.hpp"

#include <algorithm>
#include <cstddef>

namespace padtool {

namespace {

struct Candidate {
  Leg leg;
  Extended ohms;
};

void add_pair(std::vector<Candidate>& out, StandardValue a, StandardValue b, LegJoin join) {
  Leg leg{a, b, join};
  out.push_back({leg, leg.ohms()});
}

// Every standard value from a third of `wanted` to three times it: a half-decade each side
// holds the octave that the pairs draw their first part from.
std::vector<StandardValue> values_around(ESeries series, Extended wanted) {
  const int per_side = static_cast<int>(e_series_decade(series).size()) / 2 + 1;
  return neighbouring_values(series, wanted, per_side);
}

std::vector<Candidate> candidates(ESeries series, Extended wanted) {
  std::vector<Candidate> out;
  for (const StandardValue& a : values_around(series, wanted)) {
    const Extended ra = a.ohms();
    out.push_back({Leg{a, std::nullopt, LegJoin::kSingle}, ra});
    // The second part's ideal value, held within kLargestPartRatio of the first: where it lies
    // beyond, the nearest pair has the second part at that limit.
    if (ra < wanted && 2.0_ext * ra >= wanted) {
      const Extended ideal = std::max(wanted - ra, ra / kLargestPartRatio);
      for (const StandardValue& b : neighbouring_values(series, ideal, 1))
        if (b.ohms() <= ra && b.ohms() * kLargestPartRatio >= ra)
          add_pair(out, a, b, LegJoin::kSeries);
    } else if (ra > wanted && ra <= 2.0_ext * wanted) {
      const Extended ideal = std::min(ra * wanted / (ra - wanted), ra * kLargestPartRatio);
      for (const StandardValue& b : neighbouring_values(series, ideal, 1))
        if (b.ohms() >= ra && b.ohms() <= ra * kLargestPartRatio)
          add_pair(out, a, b, LegJoin::kParallel);
    }
  }
  return out;
}

}  // namespace

Extended Leg::ohms() const {
  const Extended a = first.ohms();
  if (!second)
    return a;
  const Extended b = second->ohms();
  return join == LegJoin::kSeries ? a + b : a * b / (a + b);
}

Extended Leg::spread() const {
  if (!second)
    return 1.0_ext;
  const Extended a = first.ohms(), b = second->ohms();
  return a >= b ? a / b : b / a;
}

std::string Leg::label() const {
  if (!second)
    return first.label();
  return first.label() + (join == LegJoin::kSeries ? " + " : " || ") + second->label();
}

std::vector<Leg> neighbouring_legs(ESeries series, Extended wanted, int per_side) {
  std::vector<Candidate> all = candidates(series, wanted);
  // Ascending in value; of equal values the leg of fewer parts first, then series before
  // parallel, then the pair of closer values (13 + 13 before 24 + 2.0: the two parts share the
  // power more evenly), then the smaller first part. Every tie is broken, so the choice depends
  // neither on the order of generation nor on the library's sort.
  std::sort(all.begin(), all.end(), [](const Candidate& x, const Candidate& y) {
    if (x.ohms != y.ohms)
      return x.ohms < y.ohms;
    if (x.leg.parts() != y.leg.parts())
      return x.leg.parts() < y.leg.parts();
    if (x.leg.join != y.leg.join)
      return x.leg.join < y.leg.join;
    if (x.leg.spread() != y.leg.spread())
      return x.leg.spread() < y.leg.spread();
    return x.leg.first.ohms() < y.leg.first.ohms();
  });
  all.erase(std::unique(all.begin(), all.end(),
                        [](const Candidate& x, const Candidate& y) { return x.ohms == y.ohms; }),
            all.end());
  const auto split = std::upper_bound(all.begin(), all.end(), wanted,
                                      [](Extended w, const Candidate& c) { return w < c.ohms; });
  const auto below = std::min<std::ptrdiff_t>(per_side, split - all.begin());
  const auto above = std::min<std::ptrdiff_t>(per_side, all.end() - split);
  std::vector<Leg> legs;
  for (auto it = split - below; it != split + above; ++it)
    legs.push_back(it->leg);
  return legs;
}

}  // namespace padtool

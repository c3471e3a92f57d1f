#include "padtool/parts/tolerance_corners.hpp"

#include <algorithm>

#include "padtool/parts/spread.hpp"

namespace padtool {

namespace {

void widen(Range& range, Extended value) {
  range.low = std::min(range.low, value);
  range.high = std::max(range.high, value);
}

void widen(CornerSpread& spread, const PadOutcome& o) {
  widen(spread.attenuation_db, o.attenuation_db);
  for (std::size_t p = 0; p < o.return_loss_db.size(); ++p)
    widen(spread.return_loss_db[p], o.return_loss_db[p]);
}

}  // namespace

CornerSpread tolerance_corners(const PadNetwork& nominal, Extended tolerance) {
  const PadOutcome centre = pad_outcome(nominal);
  CornerSpread spread;
  spread.attenuation_db = {centre.attenuation_db, centre.attenuation_db};
  for (const Extended rl : centre.return_loss_db)
    spread.return_loss_db.push_back({rl, rl});
  const std::size_t parts = nominal.resistors.size();
  spread.corners = 1 << parts;
  // Alike parts after the first count only by how many are at their high end (topology.hpp):
  // the first `high` of them are, the rest are low. Every other part takes either end.
  // They must hold one value, as a design gives them, or they are told apart after all.
  const Topology& t = *nominal.topology;
  const bool alike = std::all_of(t.alike.begin(), t.alike.end(), [&](std::size_t i) {
    return nominal.resistors[i] == nominal.resistors[t.alike.front()];
  });
  std::vector<std::size_t> pooled, free;
  for (std::size_t i = 0; i < parts; ++i) {
    const auto at = std::find(t.alike.begin(), t.alike.end(), i);
    (alike && at != t.alike.end() && at != t.alike.begin() ? pooled : free).push_back(i);
  }
  std::vector<Extended> deviation(parts);
  PadNetwork corner = nominal;
  PadOutcome outcome;
  for (unsigned c = 0; c < (1u << free.size()); ++c) {
    // Bit k of the corner's number puts the k-th free resistor at its high end.
    for (std::size_t k = 0; k < free.size(); ++k)
      deviation[free[k]] = (c >> k) & 1 ? tolerance : -tolerance;
    for (std::size_t high = 0; high <= pooled.size(); ++high) {
      for (std::size_t k = 0; k < pooled.size(); ++k)
        deviation[pooled[k]] = k < high ? tolerance : -tolerance;
      deviate(nominal, deviation, corner);
      measure_outcome(corner, outcome);
      widen(spread, outcome);
    }
  }
  // Each alike part's port sees over all corners what the first one's does.
  for (std::size_t k = 1; alike && k < t.alike_ports.size(); ++k)
    spread.return_loss_db[t.alike_ports[k]] = spread.return_loss_db[t.alike_ports.front()];
  return spread;
}

}  // namespace padtool

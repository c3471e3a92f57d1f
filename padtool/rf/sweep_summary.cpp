#include "padtool/rf/sweep_summary.hpp"

#include <cmath>

namespace padtool {

namespace {

FlatBand flat_band(Extended within_db, const SweepSummary& summary, std::span<const Extended> hz,
                   std::span<const TwoPortFigures> points, Extended return_loss_db) {
  FlatBand band;
  band.within_db = within_db;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TwoPortFigures& p = points[i];
    const bool holds = std::fabs(p.attenuation_db - summary.dc.attenuation_db) <= within_db &&
                       p.return_loss_in_db > return_loss_db &&
                       p.return_loss_out_db > return_loss_db;
    if (!holds)
      return band;
    band.up_to_hz = hz[i];
  }
  band.whole_sweep = true;
  return band;
}

}  // namespace

SweepSummary summarise_sweep(const TwoPortFigures& dc, std::span<const Extended> hz,
                             std::span<const TwoPortFigures> points, const SweepLimits& limits) {
  SweepSummary summary;
  summary.dc = dc;
  summary.worst_return_loss_in_db = {points.front().return_loss_in_db, hz.front()};
  summary.worst_return_loss_out_db = {points.front().return_loss_out_db, hz.front()};
  summary.largest_departure_db = {points.front().attenuation_db - dc.attenuation_db, hz.front()};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TwoPortFigures& p = points[i];
    const Extended departure = p.attenuation_db - dc.attenuation_db;
    if (std::fabs(departure) > std::fabs(summary.largest_departure_db.value))
      summary.largest_departure_db = {departure, hz[i]};
    if (p.return_loss_in_db < summary.worst_return_loss_in_db.value)
      summary.worst_return_loss_in_db = {p.return_loss_in_db, hz[i]};
    if (p.return_loss_out_db < summary.worst_return_loss_out_db.value)
      summary.worst_return_loss_out_db = {p.return_loss_out_db, hz[i]};
  }
  for (const Extended within : limits.flatness_db)
    summary.flat.push_back(flat_band(within, summary, hz, points, limits.return_loss_db));
  return summary;
}

}  // namespace padtool

/*
 * Reduces a sweep of two-port S-parameters to a summary. summarise_sweep scans every point once
 * and keeps the least and greatest squared magnitudes of S21, S11 and S22, with the points where
 * they occur. It turns those extremes into dB figures against the DC attenuation. It then walks
 * the sweep from its start once for each flatness limit to find where that flat band ends.
 * refine_flat_bands must run afterwards on the same sweep: it hands each band that ended inside
 * the sweep to BandProbe, which bisects on the network between the band's last holding point and
 * the next point.
 */
#include "padtool/rf/sweep_summary.hpp"

#include <algorithm>
#include <cmath>

#include "padtool/rf/band_probe.hpp"

namespace padtool {

namespace {

// The extremes of one squared magnitude over the sweep, with the points where they occur.
struct Extremes {
  double low = 0.0, high = 0.0;
  std::size_t at_low = 0, at_high = 0;

  // Point 0 sets both extremes whatever its value, so the zero defaults never count. A later point
  // replaces an extreme only when it lies strictly beyond it, so a tie keeps the earlier point.
  void take(double value, std::size_t point) {
    if (point == 0 || value < low) {
      low = value;
      at_low = point;
    }
    if (point == 0 || value > high) {
      high = value;
      at_high = point;
    }
  }
};

FlatBand flat_band(Extended within_db, Extended dc_db, const NetworkSweep& sweep,
                   Extended return_loss_db) {
  FlatBand band;
  band.within_db = within_db;
  const BandLimits limits(within_db, dc_db, return_loss_db);
  for (std::size_t p = 0; p < sweep.hz.size(); ++p) {
    // The band grows point by point from the start. At the first point where S11, S21 or S22
    // breaks a limit, ended_by records which limit failed and the band returns. up_to_hz then
    // still holds the previous point, or is unset when point 0 fails.
    band.ended_by = limits.failed(sweep.at(p, 0, 0), sweep.at(p, 1, 0), sweep.at(p, 1, 1));
    if (band.ended_by)
      return band;
    band.up_to_hz = sweep.hz[p];
  }
  // Reached only when no point fails; up_to_hz then holds the last frequency of the sweep.
  band.whole_sweep = true;
  return band;
}

}  // namespace

SweepSummary summarise_sweep(const TwoPortFigures& dc, const NetworkSweep& sweep,
                             const SweepLimits& limits) {
  Extremes through, in, out;
  for (std::size_t p = 0; p < sweep.hz.size(); ++p) {
    through.take(squared_magnitude(sweep.at(p, 1, 0)), p);
    in.take(squared_magnitude(sweep.at(p, 0, 0)), p);
    out.take(squared_magnitude(sweep.at(p, 1, 1)), p);
  }
  SweepSummary summary;
  summary.dc = dc;
  // The attenuation departs furthest at the least or the most transmission.
  const Extended below = loss_db(std::sqrt(through.high)) - dc.attenuation_db;
  const Extended above = loss_db(std::sqrt(through.low)) - dc.attenuation_db;
  // With >=, the positive departure wins when both have the same size.
  summary.largest_departure_db = padcalc::fabs(above) >= padcalc::fabs(below)
                                     ? AtFrequency{above, sweep.hz[through.at_low]}
                                     : AtFrequency{below, sweep.hz[through.at_high]};
  // The worst return loss is at the most reflection.
  summary.worst_return_loss_in_db = {loss_db(std::sqrt(in.high)), sweep.hz[in.at_high]};
  summary.worst_return_loss_out_db = {loss_db(std::sqrt(out.high)), sweep.hz[out.at_high]};
  for (const Extended within : limits.flatness_db)
    summary.flat.push_back(flat_band(within, dc.attenuation_db, sweep, limits.return_loss_db));
  return summary;
}

void refine_flat_bands(SweepSummary& summary, const RfNetwork& network, const NetworkSweep& sweep,
                       const SweepLimits& limits) {
  for (FlatBand& band : summary.flat) {
    // A band with no holding point, or one that holds over the whole sweep, has no pair of points
    // around its end to bisect between.
    if (!band.up_to_hz || band.whole_sweep)
      continue;
    const auto last = std::find(sweep.hz.begin(), sweep.hz.end(), *band.up_to_hz);
    // The end frequency is looked up to find the point after it; if it is the last point or is not
    // found, the band keeps its sweep-based end.
    if (last == sweep.hz.end() || last + 1 == sweep.hz.end())
      continue;
    BandProbe probe(network, summary.dc.attenuation_db, band.within_db, limits.return_loss_db);
    probe.bisect(band, *last, *(last + 1));
  }
}

}  // namespace padtool

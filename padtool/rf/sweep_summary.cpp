#include "padtool/rf/sweep_summary.hpp"

#include <cmath>

namespace padtool {

namespace {

double squared(const Complex& z) {
  return z.real() * z.real() + z.imag() * z.imag();
}

// |x|^2 of a loss of `db` decibels.
double squared_of_loss(Extended db) {
  return std::pow(10.0, -static_cast<double>(db) / 10.0);
}

// The extremes of one squared magnitude over the sweep, with the points where they occur.
struct Extremes {
  double low = 0.0, high = 0.0;
  std::size_t at_low = 0, at_high = 0;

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
                   double matched_below) {
  FlatBand band;
  band.within_db = within_db;
  const double low = squared_of_loss(dc_db + within_db);
  const double high = squared_of_loss(dc_db - within_db);
  for (std::size_t p = 0; p < sweep.hz.size(); ++p) {
    const double through = squared(sweep.at(p, 1, 0));
    const bool holds = through >= low && through <= high &&
                       squared(sweep.at(p, 0, 0)) < matched_below &&
                       squared(sweep.at(p, 1, 1)) < matched_below;
    if (!holds)
      return band;
    band.up_to_hz = sweep.hz[p];
  }
  band.whole_sweep = true;
  return band;
}

}  // namespace

SweepSummary summarise_sweep(const TwoPortFigures& dc, const NetworkSweep& sweep,
                             const SweepLimits& limits) {
  Extremes through, in, out;
  for (std::size_t p = 0; p < sweep.hz.size(); ++p) {
    through.take(squared(sweep.at(p, 1, 0)), p);
    in.take(squared(sweep.at(p, 0, 0)), p);
    out.take(squared(sweep.at(p, 1, 1)), p);
  }
  SweepSummary summary;
  summary.dc = dc;
  // The attenuation departs furthest at the least or the most transmission.
  const Extended below = loss_db(std::sqrt(through.high)) - dc.attenuation_db;
  const Extended above = loss_db(std::sqrt(through.low)) - dc.attenuation_db;
  summary.largest_departure_db = padcalc::fabs(above) >= padcalc::fabs(below)
                                     ? AtFrequency{above, sweep.hz[through.at_low]}
                                     : AtFrequency{below, sweep.hz[through.at_high]};
  // The worst return loss is at the most reflection.
  summary.worst_return_loss_in_db = {loss_db(std::sqrt(in.high)), sweep.hz[in.at_high]};
  summary.worst_return_loss_out_db = {loss_db(std::sqrt(out.high)), sweep.hz[out.at_high]};
  const double matched_below = squared_of_loss(limits.return_loss_db);
  for (const Extended within : limits.flatness_db)
    summary.flat.push_back(flat_band(within, dc.attenuation_db, sweep, matched_below));
  return summary;
}

}  // namespace padtool

#include "padtool/rf/sweep_summary.hpp"

#include <algorithm>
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

// The limits of one band as squared magnitudes.
struct BandLimits {
  double low, high, matched_below;

  BandLimits(Extended within_db, Extended dc_db, Extended return_loss_db)
      : low(squared_of_loss(dc_db + within_db)),
        high(squared_of_loss(dc_db - within_db)),
        matched_below(squared_of_loss(return_loss_db)) {}

  /// The limit that S11, S21 and S22 fail, or none when they hold.
  std::optional<FlatLimit> failed(const Complex& s11, const Complex& s21,
                                  const Complex& s22) const {
    const double through = squared(s21);
    if (through < low || through > high)
      return FlatLimit::kAttenuation;
    if (!(squared(s11) < matched_below))
      return FlatLimit::kReturnLossIn;
    if (!(squared(s22) < matched_below))
      return FlatLimit::kReturnLossOut;
    return std::nullopt;
  }
};

FlatBand flat_band(Extended within_db, Extended dc_db, const NetworkSweep& sweep,
                   Extended return_loss_db) {
  FlatBand band;
  band.within_db = within_db;
  const BandLimits limits(within_db, dc_db, return_loss_db);
  for (std::size_t p = 0; p < sweep.hz.size(); ++p) {
    band.ended_by = limits.failed(sweep.at(p, 0, 0), sweep.at(p, 1, 0), sweep.at(p, 1, 1));
    if (band.ended_by)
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
  summary.largest_departure_db = std::fabs(above) >= std::fabs(below)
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
    if (!band.up_to_hz || band.whole_sweep)
      continue;
    const auto last = std::find(sweep.hz.begin(), sweep.hz.end(), *band.up_to_hz);
    if (last == sweep.hz.end() || last + 1 == sweep.hz.end())
      continue;
    const BandLimits band_limits(band.within_db, summary.dc.attenuation_db, limits.return_loss_db);
    // The band holds at `holds` and fails at `fails`; halve the interval on a log axis.
    Extended holds = *last, fails = *(last + 1);
    while (fails / holds - 1.0L > 1e-12L) {
      const Extended middle = std::sqrt(holds * fails);
      if (middle <= holds || middle >= fails)
        break;
      const ScatteringMatrix<Complex> s = scattering_at(network, middle);
      const std::optional<FlatLimit> failed = band_limits.failed(s(0, 0), s(1, 0), s(1, 1));
      if (failed) {
        fails = middle;
        band.ended_by = failed;
      } else {
        holds = middle;
      }
    }
    band.up_to_hz = holds;
  }
}

}  // namespace padtool

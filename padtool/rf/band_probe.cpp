/*
 * Judges a network's flatness by solving one frequency at a time with a FrequencySolver against
 * fixed BandLimits. band walks the sweep until a point fails, then bisect narrows the edge.
 * lay_out swaps in another network while keeping both the limits and the solver.
 */
#include "padtool/rf/band_probe.hpp"

#include <array>
#include <cmath>

namespace padtool {

BandProbe::BandProbe(const RfNetwork& network, Extended dc_attenuation_db, Extended within_db,
                     Extended return_loss_db)
    : solver_(network),
      ports_(network.ports.size()),
      limits_(within_db, dc_attenuation_db, return_loss_db),
      within_db_(within_db) {}

void BandProbe::lay_out(const RfNetwork& network) {
  solver_.lay_out(network);
  ports_ = network.ports.size();
}

std::optional<FlatLimit> BandProbe::failed_at(Extended hz) {
  // S of every port (a splitter has more than two); the band is judged between the first two.
  std::array<Complex, kMostPorts * kMostPorts> s{};
  // The matrix is indexed row by row, so for two ports S11, S21 and S22 sit at 0, 2 and 3.
  solver_.solve(hz, std::span(s.data(), ports_ * ports_));
  return limits_.failed(s[0], s[ports_], s[ports_ + 1]);
}

FlatBand BandProbe::band(std::span<const Extended> hz) {
  FlatBand band;
  band.within_db = within_db_;
  for (std::size_t p = 0; p < hz.size(); ++p) {
    band.ended_by = failed_at(hz[p]);
    if (!band.ended_by) {
      band.up_to_hz = hz[p];
      continue;
    }
    // If the first point fails there is nothing to bisect, and up_to_hz keeps its default.
    if (p > 0)
      bisect(band, hz[p - 1], hz[p]);
    return band;
  }
  // No point failed, so up_to_hz is the last point of the sweep.
  band.whole_sweep = true;
  return band;
}

void BandProbe::bisect(FlatBand& band, Extended holds, Extended fails) {
  // Halves the ratio on a log axis: 1 GHz and 2 GHz probe sqrt(2) GHz, about 1.414 GHz.
  while (fails / holds - 1.0_ext > 1e-12_ext) {
    const Extended middle = padcalc::sqrt(holds * fails);
    // Stops once extended precision can no longer place a midpoint strictly between the two.
    if (middle <= holds || middle >= fails)
      break;
    if (const std::optional<FlatLimit> failed = failed_at(middle)) {
      fails = middle;
      // ended_by reports the limit failed nearest the crossing, which may differ from the one at
      // the sweep point.
      band.ended_by = failed;
    } else {
      holds = middle;
    }
  }
  band.up_to_hz = holds;
}

}  // namespace padtool

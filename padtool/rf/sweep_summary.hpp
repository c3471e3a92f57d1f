#pragma once
// The summary of a two-port sweep against the pad's DC figures:
//
//   * the largest departure of the attenuation from its DC value (signed: positive when the
//     pad attenuates more), and where it happens;
//   * the worst (lowest) return loss at each port, and where;
//   * for each flatness limit, the highest frequency up to which the attenuation stays within
//     that limit of its DC value while both return losses stay above the return-loss limit.
//
// "Up to which" is judged on the sweep's own points, from its start: the band ends between the
// last point that holds and the first one that fails. With the network itself
// (refine_flat_bands) the end is the crossing of the limit there, found by bisection on the
// model, so that it does not depend on the density of the sweep; without, it is the last
// point that holds. It is none when the first point already fails, and the stop frequency,
// marked as holding over the whole sweep, when no point fails. Each band says which limit ends
// it: the attenuation's, or the return loss at the input or the output.
//
// The summary compares squared magnitudes with the limits turned into squared magnitudes
// (within w dB of the DC attenuation A: |S21|^2 between 10^(-(A + w)/10) and 10^(-(A - w)/10);
// a return loss above L dB: |S11|^2 below 10^(-L/10)), so no logarithm is taken at a point
// until a figure of it is written.

#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "padtool/rf/band_limits.hpp"
#include "padtool/rf/network_sweep.hpp"
#include "padtool/rf/two_port_figures.hpp"

namespace padtool {

inline constexpr Extended kDefaultFlatnessDb[] = {0.1_ext, 0.5_ext};
inline constexpr Extended kDefaultReturnLossLimitDb = 20.0_ext;

struct SweepLimits {
  std::vector<Extended> flatness_db{std::begin(kDefaultFlatnessDb), std::end(kDefaultFlatnessDb)};
  Extended return_loss_db = kDefaultReturnLossLimitDb;
};

struct AtFrequency {
  Extended value = 0.0_ext;
  Extended hz = 0.0_ext;
};

struct FlatBand {
  Extended within_db = 0.0_ext;
  std::optional<Extended> up_to_hz;   // none: the first point already fails
  bool whole_sweep = false;           // no point fails: the band reaches at least the stop
  std::optional<FlatLimit> ended_by;  // the limit that fails where the band ends
};

struct SweepSummary {
  TwoPortFigures dc;
  AtFrequency largest_departure_db;
  AtFrequency worst_return_loss_in_db;
  AtFrequency worst_return_loss_out_db;
  std::vector<FlatBand> flat;  // one per flatness limit, in the order given
};

/// The summary of a two-port sweep of at least one point, against its DC figures.
SweepSummary summarise_sweep(const TwoPortFigures& dc, const NetworkSweep& sweep,
                             const SweepLimits& limits);

/// Each band of `summary` that ends within the sweep ends instead where `network`, the network
/// of the sweep, crosses the limit between the two points around the end (to a part in 1e12).
void refine_flat_bands(SweepSummary& summary, const RfNetwork& network, const NetworkSweep& sweep,
                       const SweepLimits& limits);

}  // namespace padtool

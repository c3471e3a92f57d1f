#pragma once
// The summary of a two-port sweep against the pad's DC figures:
//
//   * the largest departure of the attenuation from its DC value (signed: positive when the
//     pad attenuates more), and where it happens;
//   * the worst (lowest) return loss at each port, and where;
//   * for each flatness limit, the highest frequency up to which the attenuation stays within
//     that limit of its DC value while both return losses stay above the return-loss limit.
//
// "Up to which" is judged on the sweep's own points, from its start: the figure is the last
// point before the first one that fails. It is none when the first point already fails, and
// the stop frequency, marked as holding over the whole sweep, when no point fails.
//
// The summary compares squared magnitudes with the limits turned into squared magnitudes
// (within w dB of the DC attenuation A: |S21|^2 between 10^(-(A + w)/10) and 10^(-(A - w)/10);
// a return loss above L dB: |S11|^2 below 10^(-L/10)), so no logarithm is taken at a point
// until a figure of it is written.

#include <iterator>
#include <optional>
#include <span>
#include <vector>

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
  std::optional<Extended> up_to_hz;  // none: the first point already fails
  bool whole_sweep = false;          // no point fails: the band reaches at least the stop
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

}  // namespace padtool

#pragma once
// One flat band of a network found without sweeping it whole (sweep_summary.hpp tells what a
// flat band is): the points of the sweep are solved from the start only until the first that
// fails, and the end is then found by bisection between that point and the last that holds,
// exactly as a summary refines it, so that a band probed here equals the band of the network's
// full sweep. A search over many builds (band_search.hpp in the engine) also asks whether a
// build holds at one frequency, to pass over a build that cannot beat the ones it has.

#include <optional>
#include <span>

#include "padtool/rf/band_limits.hpp"
#include "padtool/rf/rf_network.hpp"
#include "padtool/rf/sweep_summary.hpp"

namespace padtool {

class BandProbe {
 public:
  /// The band within `within_db` of `dc_attenuation_db` with both return losses above
  /// `return_loss_db`. The probe refers to `network`'s ports, which must outlive it.
  BandProbe(const RfNetwork& network, Extended dc_attenuation_db, Extended within_db,
            Extended return_loss_db);

  /// Probes `network` from now on, in place of the last, with the same limits and keeping the
  /// solver's storage: a search tries one build after another on one probe.
  void lay_out(const RfNetwork& network);

  /// The limit the network fails at `hz` (above 0), or none.
  std::optional<FlatLimit> failed_at(Extended hz);

  /// The band over the sweep `hz` (rising, at least one point).
  FlatBand band(std::span<const Extended> hz);

  /// Narrows `band`, which holds at `holds` and fails at `fails`, to the crossing between them
  /// (to a part in 1e12), on a logarithmic axis.
  void bisect(FlatBand& band, Extended holds, Extended fails);

 private:
  FrequencySolver solver_;
  std::size_t ports_;
  BandLimits limits_;
  Extended within_db_;
};

}  // namespace padtool

#pragma once
// The parasitics of --parasitics, read from their text: each key at most once and in either
// order, at least one of them:
//
//   "L=0.5nH,C=0.05pF"   "C=50fF"   "L=1e-9"
//
// A key left out keeps the value it had (the package's typical figure, or zero).

#include <optional>
#include <string_view>

#include "padtool/rf/part_parasitics.hpp"

namespace padtool {

struct ParasiticsSetting {
  std::optional<Extended> series_henry;
  std::optional<Extended> parallel_farad;

  /// `base` with the keys that were given replaced.
  Parasitics applied_to(Parasitics base) const {
    return {series_henry.value_or(base.series_henry), parallel_farad.value_or(base.parallel_farad)};
  }
};

/// None when the text is not one or two of L=INDUCTANCE and C=CAPACITANCE separated by a comma.
std::optional<ParasiticsSetting> read_parasitics(std::string_view text);

}  // namespace padtool

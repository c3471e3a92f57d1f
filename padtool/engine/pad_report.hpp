#pragma once
// One pad's report: the exact network's figures, then, when the pad can be built, its standard
// values, power, rating and tolerance spreads as the options ask.

#include <optional>

#include "padtool/model/report.hpp"

namespace padtool {

struct PadSettings {
  std::optional<ESeries> series;
  int legs = 1;  // standard parts per resistor (standard_value_search.hpp)
  Real loss_db;  // the attenuation the exact pad was designed for (or has, for analyse)
  Real minimum_loss_db;
  const BuildOptions* options;
};

/// `designed`: the calculator designed the values, which may then need building as an L
/// network or not at all; values given to analyse are taken as built.
PadReport pad_report(const PadNetwork& exact, const PadSettings& settings, bool designed);

}  // namespace padtool

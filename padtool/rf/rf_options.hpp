#pragma once
// What a run asks of the frequency response: the sweep, the parts' parasitics (from a package
// of the table, or as measured), and the limits of the summary.

#include <string>
#include <vector>

#include "padtool/rf/chip_package.hpp"
#include "padtool/rf/frequency_grid.hpp"
#include "padtool/rf/part_parasitics.hpp"
#include "padtool/rf/sweep_summary.hpp"

namespace padtool {

struct RfOptions {
  FrequencyGrid grid;                  // spaced from start to stop, or the span of `listed_hz`
  std::vector<Extended> listed_hz;     // the frequencies given one by one (grid.spacing kListed)
  std::string package{kIdealPackage};  // the --package the parasitics come from
  Parasitics parasitics;               // the package's, with --parasitics in their place
  bool parasitics_given = false;       // --parasitics replaced some of the package's
  SweepLimits limits;
  bool limits_stated = false;       // --flatness or --return-loss-limit given, which --check holds
  bool attenuation_spread = false;  // the Monte Carlo band of the attenuation (for a plot)

  /// The frequencies of the sweep, rising: the grid's, or those listed.
  std::vector<Extended> frequencies() const {
    return grid.spacing == GridSpacing::kListed ? listed_hz : grid_frequencies(grid);
  }
};

/// What the parts of the response are, for a table line or a file's comment: "ideal parts",
/// "0603 parts", "parts with the given parasitics", "0603 parts with the given parasitics".
std::string parts_label(const RfOptions& rf);

}  // namespace padtool

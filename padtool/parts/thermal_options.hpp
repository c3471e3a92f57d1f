#pragma once
// How hot each resistor of a pad may run, as --ambient, --derating, --rth, --duty and
// --reverse ask (thermal_arguments.hpp reads them; thermal_rating.hpp works with them).

#include <string>

#include "numeric/real.hpp"

namespace padtool {

using padcalc::Extended;

/// A resistor's rating against the ambient temperature: the full rating up to the knee, then
/// falling in a straight line to nothing at the maximum, the hottest its film may run. Most
/// thick- and thin-film chip resistors are rated 70:155.
struct DeratingCurve {
  Extended knee_c = 70.0_ext;
  Extended max_c = 155.0_ext;
};

struct ThermalOptions {
  Extended ambient_c = 25.0_ext;
  DeratingCurve derating{};
  Extended rating_watts = 0.0_ext;         // each part's rating at the knee
  Extended rth_kelvin_per_watt = 0.0_ext;  // film to ambient
  bool rth_given = false;                  // --rth, else the package's typical figure
  std::string package;                     // the --package the parts are ("ideal": --rating only)
  Extended duty = 1.0_ext;                 // the fraction of the time the power is on
  bool reverse = false;                    // the resistors' figures for power entering at the load
};

}  // namespace padtool

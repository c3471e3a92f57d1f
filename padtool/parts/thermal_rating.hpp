#pragma once
// Each resistor's heat at the ambient temperature, and the most power a pad takes there.
//
// A part may dissipate its rating derated at the ambient (DeratingCurve): the full rating up to
// the knee, then rating * (MAX - ambient) / (MAX - KNEE). Its film runs at the ambient plus its
// dissipation times its thermal resistance, and must stay at or below MAX; the smaller of the
// two powers is the most the part may take there (with the typical thermal resistances the
// derated rating is always the smaller). An 0603 (1/10 W) at 100 °C on 70:155 may take
// 0.1 * 55 / 85 = 64.7 mW, and at 85 °C with 550 K/W its film reaches 155 °C at 127 mW.
//
// The input power is the power the source sends towards the pad (--power); the pad takes it
// less what its port reflects, |G|^2 of it, and shares what it takes among its resistors and
// the terminations of its other ports. So the resistors, the terminations and the reflection add
// up to the input power. Pulsed at a duty cycle, the average power sets the heat, and the input
// power is the peak. A leg of two parts (--legs 2) is rated by the part of it that runs the
// hotter, which takes larger / (sum) of the leg's power in series and in parallel alike.
//
// Reversed, the power enters at the load side (the first output) and the source resistance
// closes the input; in a Pi or a T pad the shunt or series arm at the driven end then takes the
// most (driven_shares.hpp). The largest input power is found both ways, whichever way the
// resistors' figures are given.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "padtool/network/network_figures.hpp"
#include "padtool/parts/thermal_options.hpp"

namespace padtool {

/// The rating at `ambient_c` of a part rated `rating_watts` at the knee of `curve`; 0 at and
/// above the maximum.
Extended derated_watts(Extended rating_watts, Extended ambient_c, const DeratingCurve& curve);

/// The most a part may dissipate at the ambient: its derated rating, and no more than brings its
/// film to the maximum.
Extended allowed_watts(Extended rating_watts, Extended rth_kelvin_per_watt,
                       const ThermalOptions& options);

struct ResistorHeat {
  Extended derated_watts;  // the rating at the ambient
  Extended allowed_watts;  // the most its hottest part may dissipate there
  // With an input power: the average power in the resistor, the film temperature and the
  // headroom (allowed less dissipated) of its hottest part, and whether that is over.
  std::optional<Extended> watts{};
  std::optional<Extended> film_c{};
  std::optional<Extended> headroom_watts{};
  bool over = false;
};

/// The largest input power (the peak, at the duty cycle) one way through the pad, and the
/// resistor that sets it; none when no resistor takes power.
struct HeatLimit {
  std::optional<Extended> max_input_watts;
  std::optional<std::size_t> limiting_resistor;
};

/// Where the input power goes, averaged over the duty cycle.
struct HeatBudget {
  Extended input_watts;                  // the peak, as given
  Extended average_watts;                // the peak times the duty cycle
  Extended reflected_watts;              // sent back by the driven port
  Extended termination_watts;            // into the terminations of the other ports
  std::vector<Extended> resistor_watts;  // part order
};

/// A resistor that would not survive, and the smallest chip package that would (none: none
/// would on its own).
struct PackageNeed {
  std::size_t index;
  Extended watts;  // the average power in its hottest part
  std::optional<std::string_view> package;
};

struct PadThermal {
  std::vector<ResistorHeat> resistors;  // part order; the figures of the direction asked
  std::optional<HeatBudget> budget;     // with an input power
  HeatLimit forward;                    // power entering at the source side
  HeatLimit reverse;                    // at the load side
  std::vector<PackageNeed> needs;       // part order
};

/// The heat of `built` (whose figures are `figures`) at the options' ambient. `hottest` gives
/// per part the fraction of its power its hottest part takes (1 for a single part).
/// `power_watts`: the input power, if given.
PadThermal pad_thermal(const PadNetwork& built, const NetworkFigures& figures,
                       const std::vector<Extended>& hottest, const ThermalOptions& options,
                       std::optional<Extended> power_watts);

}  // namespace padtool

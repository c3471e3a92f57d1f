/*
 * Works out how hot each resistor of a pad runs and how much input power the pad can take, in both
 * directions through it. For each direction, `direction` builds the share of the entering power
 * that each resistor takes, and the fraction of the input that enters at all. `heat_limit` turns
 * those shares and the allowed dissipation into the largest peak input power. `pad_thermal` always
 * finds both limits, but fills the per-resistor heat, the power budget and any package needs only
 * when an input power is given. `package_for` searches the chip package table for a part that
 * would survive.
 */
#include "padtool/parts/thermal_rating.hpp"

#include <algorithm>

#include "padtool/network/driven_shares.hpp"
#include "padtool/rf/chip_package.hpp"

namespace padtool {

namespace {

// The port the power enters by, each way.
constexpr std::size_t kSourceSide = 0;
constexpr std::size_t kLoadSide = 1;

struct Direction {
  std::vector<Extended> shares_percent;  // of the power entering, part order
  Extended taken;                        // the fraction of the input power the port takes
};

// The source side reuses the shares already in `figures`; the load side has them computed afresh
// by `driven_shares_percent` for that driven port.
Direction direction(const PadNetwork& built, const NetworkFigures& figures, std::size_t port) {
  Direction d;
  if (port == kSourceSide)
    d.shares_percent.assign(figures.shares_percent.begin(), figures.shares_percent.end());
  else
    d.shares_percent = driven_shares_percent(built, port);
  // The residue of a resistor a minimum-loss design leaves out (a wire) may round below zero;
  // no part runs colder than the air around it.
  for (Extended& share : d.shares_percent)
    share = std::max(Extended(0), share);
  // A perfect match reflects nothing; its |G| is the residue of rounding.
  const PortMatch& match = figures.ports[port];
  // The port takes 1 - |G|^2 of the input, clamped at zero so that a rounding |G| just above 1
  // cannot give a negative fraction.
  d.taken = is_perfect_match(match.return_loss_db)
                ? 1.0_ext
                : std::max(Extended(0), 1.0_ext - match.reflection * match.reflection);
  return d;
}

// Each resistor allows `heat[i].allowed_watts` in its hottest part. Example: 0.25 W allowed, a 50
// % share, hottest 1, taken 1 gives a fraction of 0.5; at duty 0.5 the peak input is 0.25 / 0.5 /
// 0.5 = 1 W. The smallest figure over the resistors wins, and on equal figures the earlier
// resistor is kept.
HeatLimit heat_limit(const Direction& d, const std::vector<ResistorHeat>& heat,
                     const std::vector<Extended>& hottest, Extended duty) {
  HeatLimit limit;
  for (std::size_t i = 0; i < d.shares_percent.size(); ++i) {
    const Extended fraction = d.shares_percent[i] / 100.0_ext * hottest[i] * d.taken;
    // The negated test skips zero shares, and also NaN ones, so a resistor that takes no power
    // never sets the limit.
    if (!(fraction > 0.0_ext))
      continue;
    const Extended most = heat[i].allowed_watts / fraction / duty;
    if (!limit.max_input_watts || most < *limit.max_input_watts) {
      limit.max_input_watts = most;
      limit.limiting_resistor = i;
    }
  }
  return limit;
}

// The smallest chip package (the table runs smallest first) that would take `watts`, past the
// one the parts are.
std::optional<std::string_view> package_for(Extended watts, const ThermalOptions& options) {
  auto packages = chip_packages();
  auto from = std::find_if(packages.begin(), packages.end(),
                           [&](const ChipPackage& p) { return p.name == options.package; });
  // When the configured package is not in the table, or has no rating, the search starts at the
  // smallest package; otherwise it starts at the next larger one.
  from = from == packages.end() || !from->rating_watts ? packages.begin() : from + 1;
  for (auto p = from; p != packages.end(); ++p)
    if (p->rating_watts && p->rth_kelvin_per_watt &&
        allowed_watts(*p->rating_watts, *p->rth_kelvin_per_watt, options) >= watts)
      return p->name;
  return std::nullopt;
}

}  // namespace

// The denominator below is reached only when knee < ambient < max, so it is positive. Example: 1
// W, knee 70, max 155, ambient 112.5 gives 1 * 42.5 / 85 = 0.5 W.
Extended derated_watts(Extended rating_watts, Extended ambient_c, const DeratingCurve& curve) {
  if (ambient_c <= curve.knee_c)
    return rating_watts;
  if (ambient_c >= curve.max_c)
    return 0.0_ext;
  return rating_watts * (curve.max_c - ambient_c) / (curve.max_c - curve.knee_c);
}

Extended allowed_watts(Extended rating_watts, Extended rth_kelvin_per_watt,
                       const ThermalOptions& options) {
  const Extended derated = derated_watts(rating_watts, options.ambient_c, options.derating);
  // A thermal resistance that is zero, negative or NaN leaves only the derating; otherwise the
  // film limit also applies. For example, 1 W at 70 °C with 100 K/W allows min(1, 85 / 100) = 0.85
  // W.
  if (!(rth_kelvin_per_watt > 0.0_ext))
    return derated;
  return std::min(derated, (options.derating.max_c - options.ambient_c) / rth_kelvin_per_watt);
}

PadThermal pad_thermal(const PadNetwork& built, const NetworkFigures& figures,
                       const std::vector<Extended>& hottest, const ThermalOptions& options,
                       std::optional<Extended> power_watts) {
  const Direction forward = direction(built, figures, kSourceSide);
  const Direction reverse = direction(built, figures, kLoadSide);
  PadThermal t;
  const Extended derated = derated_watts(options.rating_watts, options.ambient_c, options.derating);
  const Extended allowed =
      allowed_watts(options.rating_watts, options.rth_kelvin_per_watt, options);
  // Every resistor starts with the same rating figures; the optional fields stay empty unless a
  // power is given.
  t.resistors.assign(built.resistors.size(), {.derated_watts = derated, .allowed_watts = allowed});
  t.forward = heat_limit(forward, t.resistors, hottest, options.duty);
  t.reverse = heat_limit(reverse, t.resistors, hottest, options.duty);
  if (!power_watts)
    return t;
  // Only the budget and per-resistor heat follow the direction asked; both limits above are always
  // filled.
  const Direction& d = options.reverse ? reverse : forward;
  HeatBudget budget;
  budget.input_watts = *power_watts;
  budget.average_watts = *power_watts * options.duty;
  // Example: 1 W peak at duty 0.5 is 0.5 W average; with 0.99 taken, 0.005 W is reflected and
  // 0.495 W enters.
  budget.reflected_watts = budget.average_watts * (1.0_ext - d.taken);
  const Extended entering = budget.average_watts * d.taken;
  Extended in_resistors = 0.0_ext;
  for (std::size_t i = 0; i < t.resistors.size(); ++i) {
    const Extended watts = entering * d.shares_percent[i] / 100.0_ext;
    budget.resistor_watts.push_back(watts);
    in_resistors += watts;
    ResistorHeat& heat = t.resistors[i];
    const Extended part_watts = watts * hottest[i];
    heat.watts = watts;
    heat.film_c = options.ambient_c + part_watts * options.rth_kelvin_per_watt;
    heat.headroom_watts = heat.allowed_watts - part_watts;
    // The strict comparison means a part exactly at its allowed power is not over and asks for no
    // larger package.
    heat.over = part_watts > heat.allowed_watts;
    if (heat.over)
      t.needs.push_back(
          {.index = i, .watts = part_watts, .package = package_for(part_watts, options)});
  }
  // Whatever enters and is not counted in a resistor is put down to the terminations.
  budget.termination_watts = entering - in_resistors;
  t.budget = std::move(budget);
  return t;
}

}  // namespace padtool

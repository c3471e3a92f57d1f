/*
 * Reads the heat options of a request into a ThermalOptions. Each option's text goes through
 * read_quantity and a range check, and a bad value throws BadArgument with a one-line reason.
 * thermal_argument is the entry point. Without --ambient it refuses every option that depends on
 * it and returns none. With --ambient it reads the derating curve, requires a rating, and takes
 * the thermal resistance from --rth, else from the package of least rating, else from
 * kTypicalRatedRise over the rating.
 */
#include "padtool/request/thermal_arguments.hpp"

#include <string>
#include <utility>

#include "padtool/request/argument_checks.hpp"
#include "padtool/request/argument_limits.hpp"
#include "padtool/request/rf_arguments.hpp"
#include "padtool/request/unit_quantity.hpp"
#include "padtool/rf/chip_package.hpp"
#include "padtool/text/number_text.hpp"

namespace padtool {

namespace {

std::string celsius(Extended c) {
  return short_number(c) + " \u00b0C";
}

Extended temperature_argument(const char* option, std::string_view text) {
  const auto c = read_quantity(text, QuantityKind::kTemperature);
  if (!c)
    throw BadArgument(std::string(option) + ": " + quoted(std::string(text)) +
                      " is not a temperature (\u00b0C: 85, 85C)");
  if (*c < kLowestTemperatureC || *c > kHighestTemperatureC)
    throw BadArgument(std::string(option) + ": " + std::string(text) + " lies outside " +
                      limit_text(kLowestTemperatureC) + " to " + limit_text(kHighestTemperatureC) +
                      " \u00b0C");
  return *c;
}

DeratingCurve derating_argument(const std::string& text) {
  DeratingCurve curve;
  if (text.empty())
    return curve;
  // Exactly one colon is accepted: "70:155" splits into "70" and "155", while "70" and "70:80:90"
  // are refused.
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos)
    throw BadArgument("--derating: " + quoted(text) + " is not KNEE:MAX (\u00b0C: 70:155)");
  curve.knee_c = temperature_argument("--derating", std::string_view(text).substr(0, colon));
  curve.max_c = temperature_argument("--derating", std::string_view(text).substr(colon + 1));
  // Written as a negated less-than, so an equal knee and maximum are refused too.
  if (!(curve.knee_c < curve.max_c))
    throw BadArgument("--derating: the knee, " + celsius(curve.knee_c) +
                      ", must lie below the maximum, " + celsius(curve.max_c));
  return curve;
}

Extended rth_argument(const std::string& text) {
  const auto rth = read_quantity(text, QuantityKind::kThermalResistance);
  if (!rth)
    throw BadArgument("--rth: " + quoted(text) + " is not a thermal resistance (K/W: 440, 440K/W)");
  // read_quantity keeps the sign, so "-5" reads as a quantity and must be refused here.
  if (*rth < 0.0_ext)
    throw BadArgument("--rth: " + short_number(*rth) + " K/W must not be negative");
  if (*rth > kLargestRthKelvinPerWatt)
    throw BadArgument("--rth: " + text + " lies above " + limit_text(kLargestRthKelvinPerWatt) +
                      " K/W");
  return *rth;
}

Extended duty_argument(const std::string& text) {
  const auto percent = read_quantity(text, QuantityKind::kPercent);
  if (!percent)
    throw BadArgument("--duty: " + quoted(text) + " is not a percentage");
  // Zero is refused, and the value may be written with or without "%": "25" and "25%" both read as
  // 25.
  if (!(*percent > 0.0_ext) || *percent > 100.0_ext)
    throw BadArgument("--duty: " + short_number(*percent) +
                      " % must be above 0 % and at most 100 %");
  // The option is returned as a fraction, not a percentage: "25%" gives 0.25.
  return *percent / 100.0_ext;
}

// The options that mean nothing without an ambient temperature.
void check_needs_ambient(const Request& t) {
  // When several are given, the first in this order is the one the reason names.
  const std::pair<const char*, bool> given[] = {{"--derating", !t.derating.empty()},
                                                {"--rth", !t.rth.empty()},
                                                {"--duty", !t.duty.empty()},
                                                {"--reverse", t.reverse}};
  for (const auto& [option, is_given] : given)
    if (is_given)
      throw BadArgument(std::string(option) + " needs the ambient temperature: --ambient TEMP");
}

}  // namespace

std::optional<ThermalOptions> thermal_argument(const Request& t,
                                               std::optional<Extended> rating_watts) {
  if (t.ambient.empty()) {
    // Dependent options without --ambient are refused rather than silently ignored.
    check_needs_ambient(t);
    return std::nullopt;
  }
  ThermalOptions thermal;
  thermal.ambient_c = temperature_argument("--ambient", t.ambient);
  thermal.derating = derating_argument(t.derating);
  // The ambient must lie strictly below the curve's maximum: --ambient 155 with --derating 70:155
  // is refused.
  if (!(thermal.ambient_c < thermal.derating.max_c))
    throw BadArgument("--ambient: " + celsius(thermal.ambient_c) +
                      " is not below the derating's maximum, " + celsius(thermal.derating.max_c) +
                      ", where no part may take any power");
  if (!rating_watts)
    throw BadArgument("--ambient needs the parts' rating to derate: --rating POWER or --package");
  thermal.rating_watts = *rating_watts;
  // Of a list of sizes (a pad built for a band may take any), the one of the least rating,
  // whose rating the run takes (rf_arguments.hpp): its heat is the worst of them.
  const ChipPackage* package = nullptr;
  // Keeps the listed package of least rating, and a package with a rating beats one without. For
  // "ideal,0603", ideal is taken first, then 0603 replaces it because ideal has no rating. For
  // "0402,0805", 0402 stays, since 1/16 W is less than 1/8 W.
  for (const ChipPackage* listed : package_list(t.package))
    if (!package || (listed->rating_watts &&
                     (!package->rating_watts || *listed->rating_watts < *package->rating_watts)))
      package = listed;
  // With no package listed the name falls back to kIdealPackage.
  thermal.package = std::string(package ? package->name : kIdealPackage);
  thermal.rth_given = !t.rth.empty();
  if (thermal.rth_given)
    thermal.rth_kelvin_per_watt = rth_argument(t.rth);
  else if (package && package->rth_kelvin_per_watt)
    thermal.rth_kelvin_per_watt = *package->rth_kelvin_per_watt;
  else
    thermal.rth_kelvin_per_watt = kTypicalRatedRise / *rating_watts;
  if (!t.duty.empty())
    thermal.duty = duty_argument(t.duty);
  thermal.reverse = t.reverse;
  return thermal;
}

}  // namespace padtool

/*
 * Collects the ways a built pad fails `--check`. A pad below its minimum loss gets that one
 * failure and nothing else. Otherwise failures are added in a fixed order: power ratings, then
 * temperatures, then return losses (the DC ports first, then the sweep's worst), then flatness.
 * Each check returns early when its part of the report or its option is absent.
 */
#include "padtool/engine/build_check.hpp"

#include <algorithm>

#include "padtool/parts/standard_value_search.hpp"
#include "padtool/rf/chip_package.hpp"

namespace padtool {

namespace {

// Two parts of one value in series or in parallel take half the power each.
constexpr Extended kLegPartsShare = 0.5_ext;

// The smallest chip package whose usual rating takes `watts`.
std::optional<std::string_view> smallest_package(Extended watts) {
  // Packages with no usual rating are passed over; none is returned when no rated package takes
  // `watts`.
  for (const ChipPackage& package : chip_packages())  // smallest first
    if (package.rating_watts && *package.rating_watts >= watts)
      return package.name;
  return std::nullopt;
}

void add_ratings(const PadReport& pad, std::vector<CheckFailure>& out) {
  if (!pad.rating || !pad.power)
    return;
  for (std::size_t i = 0; i < pad.rating->over_rating.size(); ++i) {
    if (!pad.rating->over_rating[i])
      continue;
    const Extended watts = pad.power->resistor_watts[i];
    const Extended rating = pad.rating->rating_watts;
    const std::optional<std::string_view> package = smallest_package(watts);
    // Two parts of the same value each take half. For example, 0.15 W on a 0.1 W rating halves to
    // 0.075 W and passes.
    const bool two_pass = watts * kLegPartsShare <= rating;
    // The leg package is sought only when neither one bigger package nor two parts at this rating
    // will do.
    out.push_back({.kind = CheckKind::kOverRating,
                   .index = i,
                   .value = watts,
                   .limit = rating,
                   .package = package,
                   .two_parts_pass = two_pass,
                   .leg_package = package || two_pass ? std::nullopt
                                                      : smallest_package(watts * kLegPartsShare)});
  }
}

void add_temperatures(const PadReport& pad, const BuildOptions& options,
                      std::vector<CheckFailure>& out) {
  if (!pad.thermal || !options.thermal)
    return;
  for (const PackageNeed& need : pad.thermal->needs) {
    const ResistorHeat& heat = pad.thermal->resistors[need.index];
    // With no film temperature the heat reports, the ambient stands in for it.
    out.push_back({.kind = CheckKind::kOverTemperature,
                   .index = need.index,
                   .value = need.watts,
                   .limit = heat.allowed_watts,
                   .package = need.package,
                   .ambient_c = options.thermal->ambient_c,
                   .film_c = heat.film_c.value_or(options.thermal->ambient_c)});
  }
}

void add_return_losses(const PadReport& pad, const BuildOptions& options, bool designed,
                       std::vector<CheckFailure>& out) {
  if (!options.min_return_loss_db)
    return;
  const Extended limit = *options.min_return_loss_db;
  const NetworkFigures& built = pad.built_figures();
  std::vector<bool> matched;
  // For a designed pad, only ports the exact design matches perfectly are held to the limit, so a
  // port the exact pad itself cannot match is never failed. Otherwise every port is held to it.
  for (const PortMatch& exact : pad.exact_figures.ports)
    matched.push_back(!designed || exact.return_loss_db >= kPerfectMatchDb);
  for (std::size_t p = 0; p < built.ports.size(); ++p) {
    if (matched[p] && built.ports[p].return_loss_db < limit)
      out.push_back({.kind = CheckKind::kReturnLoss,
                     .index = p,
                     .value = built.ports[p].return_loss_db,
                     .limit = limit});
  }
  if (!pad.response)
    return;
  const SweepSummary& s = pad.response->summary;
  const AtFrequency* worst[] = {&s.worst_return_loss_in_db, &s.worst_return_loss_out_db};
  // The sweep's worst input and output return losses map to ports 0 and 1, and only as far as
  // there are ports.
  for (std::size_t p = 0; p < std::size(worst) && p < matched.size(); ++p)
    if (matched[p] && worst[p]->value < limit)
      out.push_back({.kind = CheckKind::kReturnLoss,
                     .index = p,
                     .value = worst[p]->value,
                     .limit = limit,
                     .at_hz = worst[p]->hz});
}

void add_flatness(const PadReport& pad, const BuildOptions& options,
                  std::vector<CheckFailure>& out) {
  if (!pad.response || !options.rf || !options.rf->limits_stated ||
      pad.response->summary.flat.empty())
    return;
  const std::vector<FlatBand>& flat = pad.response->summary.flat;
  // The loosest limit (largest `within_db`) is taken; the pad fails only if even that band stops
  // short of the whole sweep, with `at_hz` its end, which may be none.
  const FlatBand& widest = *std::max_element(
      flat.begin(), flat.end(),
      [](const FlatBand& a, const FlatBand& b) { return a.within_db < b.within_db; });
  if (!widest.whole_sweep)
    out.push_back(
        {.kind = CheckKind::kNotFlat, .limit = widest.within_db, .at_hz = widest.up_to_hz});
}

}  // namespace

std::vector<CheckFailure> check_failures(const PadReport& pad, const BuildOptions& options,
                                         bool designed) {
  std::vector<CheckFailure> out;
  // An unbuildable pad reports only this failure; its ratings and figures are not checked.
  if (!pad.buildable()) {
    out.push_back({.kind = CheckKind::kBelowMinimumLoss});
    return out;
  }
  add_ratings(pad, out);
  add_temperatures(pad, options, out);
  add_return_losses(pad, options, designed, out);
  add_flatness(pad, options, out);
  return out;
}

}  // namespace padtool

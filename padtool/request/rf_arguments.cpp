/*
 * Reads the frequency-response options of a Request into RfOptions, throwing BadArgument on any
 * bad text. rf_argument checks the --package list even when there is no sweep. Without --freq or
 * --frequencies it refuses every sweep-only option and output; otherwise it builds the grid, the
 * package and parasitics, and the summary limits. package_list parses the comma list that
 * package_argument and package_rating both use. Parasitics start from the first package's typical
 * values, with the given keys replacing them one by one.
 */
#include "padtool/request/rf_arguments.hpp"

#include <algorithm>

#include "padtool/request/argument_checks.hpp"
#include "padtool/request/frequency_range_text.hpp"
#include "padtool/request/listed_frequencies.hpp"
#include "padtool/request/parasitics_text.hpp"
#include "padtool/request/unit_quantity.hpp"
#include "padtool/rf/chip_package.hpp"
#include "padtool/text/number_text.hpp"

namespace padtool {

namespace {

// The most flatness limits a summary reports.
constexpr std::size_t kMostFlatnessLimits = 4;

// Both bounds are inclusive: zero and the largest value pass.
Extended checked_parasitic(const char* key, Extended value, Extended largest, const char* unit) {
  if (value < 0.0_ext)
    throw BadArgument(std::string("--parasitics: ") + key + " must not be negative");
  if (value > largest)
    throw BadArgument(std::string("--parasitics: ") + key + " lies above " + limit_text(largest) +
                      " " + unit);
  return value;
}

}  // namespace

const ChipPackage& package_argument(const std::string& text) {
  // package_list either throws or returns at least one package, so front() always has an element.
  return *package_list(text).front();
}

Parasitics parasitics_argument(const Request& t) {
  // The package is read first, so a bad --package is reported before bad parasitics.
  const Parasitics typical = package_argument(t.package).typical;
  if (t.parasitics.empty())
    return typical;
  const auto setting = read_parasitics(t.parasitics);
  if (!setting)
    throw BadArgument("--parasitics: " + quoted(t.parasitics) +
                      " is not L=INDUCTANCE,C=CAPACITANCE (" +
                      unit_symbols(QuantityKind::kInductance) + "; " +
                      unit_symbols(QuantityKind::kCapacitance) + ")");
  // Only the keys given are replaced: with "L=..." alone the typical C stays.
  const Parasitics p = setting->applied_to(typical);
  // The merged values are checked, typical ones included.
  return {checked_parasitic("L", p.series_henry, kLargestSeriesHenry, "H"),
          checked_parasitic("C", p.parallel_farad, kLargestParallelFarad, "F")};
}

namespace {

FrequencyGrid grid_argument(const Request& t) {
  const auto range = read_frequency_range(t.freq);
  if (!range)
    throw BadArgument("--freq: " + quoted(t.freq) + " is not START:STOP (" +
                      unit_symbols(QuantityKind::kFrequency) + ")");
  if (const Checked<void> check = check_frequency_range(*range); !check)
    throw BadArgument("--freq: " + check.reason());
  // The grid starts with the default number of points, spaced logarithmically unless --linear is
  // given.
  FrequencyGrid grid{range->start_hz, range->stop_hz, kDefaultFrequencyPoints,
                     t.linear ? GridSpacing::kLinear : GridSpacing::kLogarithmic};
  if (!t.points.empty())
    grid.points =
        count_argument("--points", t.points, kFewestFrequencyPoints, kMostFrequencyPoints);
  return grid;
}

SweepLimits limits_argument(const Request& t) {
  SweepLimits limits;
  if (!t.return_loss_limit.empty())
    limits.return_loss_db = decibel_argument("--return-loss-limit", t.return_loss_limit);
  if (t.flatness.empty())
    return limits;
  // With --flatness, the default limits are replaced rather than added to.
  limits.flatness_db.clear();
  std::string_view rest = t.flatness;
  // The text is split on commas, and each piece, empty ones included, goes to decibel_argument:
  // "0.1,0.5" gives two limits. The count is checked after parsing, so a bad value is reported
  // first.
  while (true) {
    const std::size_t comma = rest.find(',');
    limits.flatness_db.push_back(decibel_argument("--flatness", rest.substr(0, comma)));
    if (comma == std::string_view::npos)
      break;
    rest.remove_prefix(comma + 1);
  }
  if (limits.flatness_db.size() > kMostFlatnessLimits)
    throw BadArgument("--flatness: at most " + std::to_string(kMostFlatnessLimits) + " limits");
  return limits;
}

// Options that mean nothing without a sweep, and the outputs that draw on one.
void check_needs_freq(const Request& t) {
  // The first option given, in this order, is the one reported.
  const std::pair<const char*, bool> given[] = {
      {"--points", !t.points.empty()},
      {"--linear", t.linear},
      {"--parasitics", !t.parasitics.empty()},
      {"--flatness", !t.flatness.empty()},
      {"--return-loss-limit", !t.return_loss_limit.empty()},
      {"--touchstone-version", !t.touchstone_version.empty()},
      {"--reference", !t.reference.empty()}};
  for (const auto& [option, is_given] : given)
    if (is_given)
      throw BadArgument(std::string(option) + " needs a sweep: --freq START:STOP");
  // In diagnose, outputs drawn from the fitted model are exempt from needing a sweep.
  for (const OutputNeeds& output : t.outputs)
    if (output.frequency_grid && !(t.command == Command::kDiagnose && output.fitted_model))
      throw BadArgument(output.option + " needs a sweep: --freq START:STOP");
}

}  // namespace

std::vector<const ChipPackage*> package_list(const std::string& text) {
  std::vector<const ChipPackage*> packages;
  // No --package means the list is just kIdealPackage.
  std::string_view rest = text.empty() ? kIdealPackage : std::string_view(text);
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string name(rest.substr(0, comma));
    const ChipPackage* package = find_chip_package(name);
    if (!package)
      throw BadArgument("--package: " + quoted(name) + " is none of " + chip_package_names());
    // Entries are compared as found package entries, so a second listing of one package is
    // refused.
    if (std::find(packages.begin(), packages.end(), package) != packages.end())
      throw BadArgument("--package: " + name + " is listed twice");
    packages.push_back(package);
    if (comma == std::string_view::npos)
      return packages;
    rest.remove_prefix(comma + 1);
  }
}

std::optional<RfOptions> rf_argument(const Request& t, bool tolerance) {
  // The result is discarded: this call only checks --package.
  package_argument(t.package);
  if (t.freq.empty() && t.frequencies.empty()) {
    check_needs_freq(t);
    return std::nullopt;
  }
  RfOptions rf;
  // When --frequencies is given, the grid is built from that list and t.freq is not read here.
  if (t.frequencies.empty()) {
    rf.grid = grid_argument(t);
  } else {
    rf.listed_hz = listed_frequencies_argument(t);
    rf.grid = listed_grid(rf.listed_hz);
  }
  rf.package = std::string(package_argument(t.package).name);
  rf.parasitics = parasitics_argument(t);
  rf.parasitics_given = !t.parasitics.empty();
  rf.limits = limits_argument(t);
  // A spread is drawn only when a Monte Carlo runs and at least one output asks for it.
  for (const OutputNeeds& output : t.outputs)
    rf.attenuation_spread = rf.attenuation_spread || (output.attenuation_spread && tolerance);
  return rf;
}

std::optional<Extended> package_rating(const Request& t) {
  // Of several sizes a build may take any: the least of their ratings holds for every build.
  std::optional<Extended> least;
  // Unrated packages are skipped, and the result is none if every package is unrated. Ratings of
  // 0.1 W and 0.063 W give 0.063 W.
  for (const ChipPackage* package : package_list(t.package))
    if (package->rating_watts && (!least || *package->rating_watts < *least))
      least = package->rating_watts;
  return least;
}

}  // namespace padtool

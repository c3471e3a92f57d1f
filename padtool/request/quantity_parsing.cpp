/*
 * Parses the compound texts of loss, power and part values, handing each single number to
 * read_quantity or read_number and giving none on any malformed piece. A loss is one dB figure,
 * "min", or three figures split by exactly two colons; a power takes dBm, W or mW before falling
 * back to plain watts.
 */
#include "padtool/request/quantity_parsing.hpp"

#include <cctype>
#include <string>

#include "numeric/extended.hpp"
#include "padtool/parts/power_budget.hpp"

namespace padtool {

namespace {

bool ends_with_unit(std::string_view text, std::string_view unit) {
  // The text must be longer than the unit, so a bare "W" has no number; the unit is given
  // lowercase and the tail is lowered, so "DBM" matches.
  if (text.size() <= unit.size())
    return false;
  const std::string_view tail = text.substr(text.size() - unit.size());
  for (std::size_t i = 0; i < unit.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(tail[i])) != unit[i])
      return false;
  return true;
}

}  // namespace

std::optional<LossRequest> read_loss(std::string_view text) {
  if (text == "min" || text == "MIN" || text == "Min")
    return MinimumLoss{};
  const std::size_t first = text.find(':');
  if (first == std::string_view::npos) {
    const auto db = read_quantity(text, QuantityKind::kDecibels);
    if (!db)
      return std::nullopt;
    return FixedLoss{*db};
  }
  const std::size_t second = text.find(':', first + 1);
  // One colon as in "10:20", or a third colon, is no loss.
  if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos)
    return std::nullopt;
  const auto from = read_quantity(text.substr(0, first), QuantityKind::kDecibels);
  const auto to =
      read_quantity(text.substr(first + 1, second - first - 1), QuantityKind::kDecibels);
  const auto step = read_quantity(text.substr(second + 1), QuantityKind::kDecibels);
  if (!from || !to || !step)
    return std::nullopt;
  return LossSweep{*from, *to, *step};
}

namespace {

std::optional<Extended> power_watts(std::string_view text) {
  if (ends_with_unit(text, "dbm")) {
    const auto dbm = read_number(text.substr(0, text.size() - 3));
    if (!dbm)
      return std::nullopt;
    return dbm_to_watts(*dbm);
  }
  if (ends_with_unit(text, "w")) {
    // With the W removed, "500mW" leaves "500m"; "0.5W" leaves "0.5", which falls through to the
    // plain read below.
    text.remove_suffix(1);
    // Only a small m means milli: "MW" would be megawatts, which no pad takes.
    if (!text.empty() && text.back() == 'm') {
      const auto mw = read_number(text.substr(0, text.size() - 1));
      if (!mw)
        return std::nullopt;
      // For "500mW": 500 / 1000 = 0.5 W.
      return *mw / 1000.0_ext;
    }
  }
  return read_number(text);
}

}  // namespace

std::optional<Extended> read_power_watts(std::string_view text) {
  // A level in dBm far beyond any pad ("2e7dBm") overflows the watts: that is no power, rather
  // than an infinite one that a reason would print as "inf".
  const std::optional<Extended> watts = power_watts(text);
  if (watts && !padcalc::isfinite(*watts))
    return std::nullopt;
  return watts;
}

std::optional<std::vector<Extended>> read_values(std::string_view text, std::size_t count) {
  std::vector<Extended> values;
  std::size_t start = 0;
  // With a count of zero the text is never read and an empty list comes back.
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t comma = text.find(',', start);
    const bool last = i + 1 == count;
    // Each of the first count-1 parts must end at a comma and the last must not: with count 3,
    // both "27,27" and "27,27,36,1" fail.
    if (last != (comma == std::string_view::npos))
      return std::nullopt;
    const std::string_view part = text.substr(start, last ? std::string_view::npos : comma - start);
    const auto value = read_quantity(part, QuantityKind::kResistance);
    if (!value)
      return std::nullopt;
    values.push_back(*value);
    // On the last part the comma is npos and start wraps to zero, but the loop ends before start
    // is used again.
    start = comma + 1;
  }
  return values;
}

}  // namespace padtool

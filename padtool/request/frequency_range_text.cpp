/*
 * Splits --freq's START:STOP at its single colon and reads each side as a frequency with its unit.
 * It does not compare the two ends.
 */
#include "padtool/request/frequency_range_text.hpp"

#include "padtool/request/unit_quantity.hpp"

namespace padtool {

std::optional<FrequencyRange> read_frequency_range(std::string_view text) {
  const std::size_t colon = text.find(':');
  // No colon, or a second one, means no range.
  if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos)
    return std::nullopt;
  const auto start = read_quantity(text.substr(0, colon), QuantityKind::kFrequency);
  const auto stop = read_quantity(text.substr(colon + 1), QuantityKind::kFrequency);
  if (!start || !stop)
    return std::nullopt;
  return FrequencyRange{*start, *stop};
}

}  // namespace padtool

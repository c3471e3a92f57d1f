// Number reading with any text: the calculator's reading of a typed number, the number echo of
// what it read (as a stored real and as the extended value itself), and padtool's readings of
// quantities with their units, losses, powers and lists of values. A reading gives a finite
// number or none, and an echo shows digits, never nan or inf; nothing crashes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "numeric/number_echo.hpp"
#include "numeric/number_reading.hpp"
#include "numeric/real.hpp"
#include "padtool/request/quantity_parsing.hpp"
#include "padtool/request/unit_quantity.hpp"

namespace {

using padcalc::Extended;
using padcalc::fuzzing::require;

constexpr padtool::QuantityKind kKinds[] = {
    padtool::QuantityKind::kResistance,        padtool::QuantityKind::kInductance,
    padtool::QuantityKind::kCapacitance,       padtool::QuantityKind::kFrequency,
    padtool::QuantityKind::kDecibels,          padtool::QuantityKind::kTemperature,
    padtool::QuantityKind::kThermalResistance, padtool::QuantityKind::kPercent};

void require_finite(const std::optional<Extended>& value, const char* promise) {
  if (value)
    require(padcalc::isfinite(*value), promise);
}

// The echo's text holds a sign, digits, a point, blanks or an exponent, nothing else.
void require_echo(Extended value, int width, int decimals) {
  const std::string text = padcalc::format_real(value, width, decimals);
  require(!text.empty(), "an echo shows something");
  for (const char c : text)
    require((c >= '0' && c <= '9') || c == '-' || c == '.' || c == ' ' || c == 'E' || c == '+',
            "an echo shows only digits, a sign, a point and an exponent");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<Extended> typed = padcalc::parse_number(text);
  require_finite(typed, "a typed number reads finite");
  if (typed) {
    const int decimals = size == 0 ? 0 : data[0] % 20;
    require_echo(padcalc::Real(*typed), 9, decimals);
    require_echo(*typed, 0, decimals);
  }
  require_finite(padtool::read_number(text), "a number reads finite");
  for (const padtool::QuantityKind kind : kKinds)
    require_finite(padtool::read_quantity(text, kind), "a quantity reads finite");
  require_finite(padtool::read_power_watts(text), "a power reads finite");
  if (const auto values = padtool::read_values(text, 3))
    for (const Extended value : *values)
      require(padcalc::isfinite(value), "a list of values reads finite");
  if (const auto loss = padtool::read_loss(text)) {
    if (const auto* fixed = std::get_if<padtool::FixedLoss>(&*loss))
      require(padcalc::isfinite(fixed->db), "a loss reads finite");
    if (const auto* sweep = std::get_if<padtool::LossSweep>(&*loss))
      require(padcalc::isfinite(sweep->from_db) && padcalc::isfinite(sweep->to_db) &&
                  padcalc::isfinite(sweep->step_db),
              "a sweep of losses reads finite");
  }
  return 0;
}

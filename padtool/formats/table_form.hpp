#pragma once
// How the table writes one value of a figure (figure.hpp, Form). Quantities that the
// calculator's screen shows (resistors, losses, attenuation, power shares) are written in its
// screen form, digit for digit (numeric/number_echo.hpp); an absent value is "none".

#include <string>
#include <string_view>

#include "padtool/figures/figure.hpp"

namespace padtool {

std::string table_text(const Value& value, Form form);

/// The same with its unit after a space ("36.43 dB"); a perfect match has none ("perfect").
std::string table_text(const Value& value, Form form, std::string_view unit);

}  // namespace padtool

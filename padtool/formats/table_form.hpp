#pragma once
// How the table writes one value of a figure (figure.hpp, Form). Quantities that the
// calculator's screen shows (resistors, losses, attenuation, power shares) are written in its
// screen form, digit for digit (numeric/number_echo.hpp); an absent value is "none".

#include <string>

#include "padtool/figures/figure.hpp"

namespace padtool {

std::string table_text(const Value& value, Form form);

}  // namespace padtool

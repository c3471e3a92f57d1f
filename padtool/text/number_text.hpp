#pragma once
// Number forms of padtool's own figures. Quantities that the calculator's screen shows are
// written with its number echo instead (format_real, numeric/number_echo.hpp).
//
//   engineering(0.51949385, "W")  -> "519.5 mW"   engineering(1, "W") -> "1.000 W"
//   engineering(2.5e-7, "W")      -> "250.0 nW"   engineering(0, "W") -> "0 W"
//   signed_fixed(-0.0134, 3)      -> "-0.013"     signed_fixed(0.2, 3) -> "+0.200"
//   signed_fixed(-0.0001, 3)      -> "0.000"
//   short_number(0.5)             -> "0.5"        short_number(10000) -> "10000"
//   limit_text(0.00001)           -> "0.00001"    limit_text(1e12)    -> "1e12"

#include <string>
#include <string_view>

#include "numeric/real.hpp"

namespace padtool {

using padcalc::Extended;

/// Four significant digits with a metric prefix (p, n, u, m, none, k, M, G).
std::string engineering(Extended value, std::string_view unit);

/// Fixed decimals with a sign written unless the figure rounds to zero.
std::string signed_fixed(Extended value, int decimals);

/// Up to `digits` significant digits in plain or exponent form, no trailing zeros ("%g").
std::string significant(Extended value, int digits);

/// Up to six significant digits, no trailing zeros.
std::string short_number(Extended value);

/// A limit as a message quotes it: a power of ten from a million up as "1e12", anything else in
/// plain decimals, as few as give the value back ("0.001", "80", "0.00001").
std::string limit_text(Extended value);

}  // namespace padtool

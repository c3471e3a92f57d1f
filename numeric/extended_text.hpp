#pragma once
// Extended values as text, exactly: the decimal expansion of the binary value, and the C
// library's "%.*Le", "%.*Lf" and "%.*Lg" forms rounded from it (to nearest, an exact tie to the
// even digit, as the C library rounds). Both implementations of Extended write the same text
// through this code; the tests hold it to the C library on the hardware type.

#include <string>

#include "numeric/extended.hpp"

namespace padcalc {

/// The exact decimal expansion of a finite value's magnitude: value = 0.d1 d2 d3 ... * 10^point
/// with d1 != 0 (digits "" and point 0 for zero). No trailing zeros.
struct ExactDecimal {
  std::string digits;
  int point = 0;
};
ExactDecimal exact_decimal(Extended x);

/// "%.*Le": one digit, the point and `precision` digits, "e", the sign and two or more digits.
std::string scientific_text(Extended x, int precision);
/// "%.*Lf": the integer part and, for a precision above 0, the point and `precision` digits.
std::string fixed_text(Extended x, int precision);
/// "%.*Lg": `precision` significant digits (0 counts as 1) in the shorter of the two forms,
/// trailing zeros dropped.
std::string general_text(Extended x, int precision);

}  // namespace padcalc

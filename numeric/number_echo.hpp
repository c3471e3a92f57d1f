#pragma once
// The number echo: how every real is shown on the screen, with a field width and a number of
// decimals.
//
//  1. Rounding to `decimals` places is done on the exact binary value of the stored real, halves
//     away from zero. At most 18 significant digits are produced; every digit after the 18th
//     significant one, in the integer part and in the decimals alike, is written as 0. More than
//     18 decimals count as 18; fewer than 0 count as 0.
//  2. A negative value is preceded by "-", also when it shows as zero; no "+" and no blank.
//  3. The integer part is written ("0" below 1), then, only when decimals > 0, "." and exactly
//     `decimals` digits.
//  4. The text is right-aligned in `width` characters; a longer text is returned whole.
//  5. A magnitude of 1e36 or more (after the rounding to 18 significant digits) is written in
//     scientific form: a blank or "-", one digit, ".", 17 digits, "E", the exponent's sign and
//     four exponent digits (26 characters), whatever `decimals` says.
//
// Worked examples (value, width:decimals -> text):
//
//   2.5        0:0  -> "3"            -2.5       0:0  -> "-3"
//   0.125      0:2  -> "0.13"         -0.001     0:2  -> "-0.00"
//   10         9:3  -> "   10.000"    1E12       9:1  -> "1000000000000.0"  (15, widened)
//   9999999999.984375  13:2        -> "9999999999.98"
//   2^70 = 1180591620717411303424   0:0 -> "1180591620717411300000"  (18 significant digits)
//   123.456 (stored 123.456000000005587935...) 0:18 -> "123.456000000005588000"
//   1e36 (extended) 0:2 -> " 1.00000000000000000E+0036"
//   1e36 as a stored real is 999999999999966543...: it stays below 10^36 and is written in the
//   fixed form, "999999999999966543000000000000000000.00".
//
// Rounding 2.675 (stored as 2.67499999999981...) to two decimals gives "2.67": the stored value
// lies below the half, and the decision is made on that exact value, never on a printf rounding.

#include <string>

#include "numeric/real.hpp"

namespace padcalc {

/// Formats `value` by the number echo rules above. Every value is converted exactly: below 2^127
/// (every stored real) in 128-bit integers, larger extended values, which are never stored,
/// through their exact decimal expansion.
std::string format_real(Extended value, int width, int decimals);

}  // namespace padcalc

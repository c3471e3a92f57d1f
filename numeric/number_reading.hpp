#pragma once
// Number reading: converts one typed run (the characters between two codes of 32 or less) into
// an extended value.
//
// Accepted form: an optional "+" or "-"; decimal digits; optionally "." and more digits;
// optionally an exponent: "E" or "e", an optional sign and at least one digit, its value within
// -4998 to 4998. At least one digit or the point must come before the exponent. Only the first 64
// characters of a run count. The conversion is correctly rounded to extended precision.
//
//   "50" -> 50     "+47" -> 47    "-3" -> -3     ".5" -> 0.5    "5." -> 5     "." -> 0
//   "2.2E3" -> 2200               "2.2E+3" -> 2200              "1e-2" -> 0.01
//   "1E-40" -> 1e-40 (a valid number; storing it later gives 0)
//
// Failures (error indication 106, "invalid numeric format"):
//
//   "1,5"  "12abc"  "12x"  "1e"  "e5"  "-"  "1.2.3"  "1e4999"  "1e5000"
//   and any number whose magnitude lies beyond the extended range (about 1.19e4932).
//   A magnitude below the extended range is not a failure: it reads as 0.

#include <cstddef>
#include <optional>
#include <string_view>

#include "numeric/real.hpp"

namespace padcalc {

/// Error indication of a run that is not a number.
inline constexpr int kInvalidNumericFormat = 106;

/// Characters of a run that take part in the conversion; the rest of a longer run is dropped.
inline constexpr std::size_t kMaxNumberRun = 64;

/// Converts one run; std::nullopt when it is not a number in the accepted form and range.
std::optional<Extended> parse_number(std::string_view run);

}  // namespace padcalc

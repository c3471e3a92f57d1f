#pragma once
// Reading quantities with units: inductances, capacitances and frequencies. The number is read
// exactly as padtool reads every other number (the calculator's number form: "0.5", ".5",
// "2.2E3"), followed at once by one of the unit symbols below, or by none for the SI unit
// itself. Prefixes keep their SI case, so "MHz" is megahertz and "mH" millihenry.
//
//   inductance:  H  mH  uH  nH  pH       "0.5nH" -> 5e-10      "1e-9" -> 1e-9
//   capacitance: F  nF  pF  fF           "0.05pF" -> 5e-14
//   frequency:   Hz kHz MHz GHz          "6GHz" -> 6e9         "100" -> 100
//   level:       dB                      "0.1dB" -> 0.1        "20" -> 20

#include <optional>
#include <string>
#include <string_view>

#include "numeric/real.hpp"

namespace padtool {

using padcalc::Extended;

/// One plain number, read exactly as the calculator reads a typed one: one run of characters
/// above the blank, no longer than the part of it the calculator would read; none otherwise.
std::optional<Extended> read_number(std::string_view text);

enum class QuantityKind { kInductance, kCapacitance, kFrequency, kDecibels };

/// The value in henry, farad, hertz or decibels; none when the text is not a number with one of the
/// kind's units. The sign is kept: ranges are checked by the caller.
std::optional<Extended> read_quantity(std::string_view text, QuantityKind kind);

/// The accepted unit symbols of a kind, for messages: "H, mH, uH, nH, pH".
std::string unit_symbols(QuantityKind kind);

}  // namespace padtool

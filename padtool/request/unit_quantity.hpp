#pragma once
// Reading quantities as engineers write them: resistances, inductances, capacitances,
// frequencies and levels. This is padtool's one home for reading a number. The number itself is
// read exactly as the calculator reads a typed one ("0.5", ".5", "2.2E3"), so the same digits
// give the same stored value in both programs; the units, multipliers and spaces around it are
// padtool's own.
//
// A unit symbol follows the number at once or after spaces ("1MHz", "1 MHz"):
//
//   resistance:  ohm ohms R Ω, after an optional k K M G    "50ohm" "50R" "2.2k" "4.7 kohm"
//                or the parts-list code, the multiplier as the decimal point:
//                                                            "1k5" -> 1500  "4M7" -> 4.7e6
//                                                            "4R7" -> 4.7   "0R1" -> 0.1
//                no m: on a resistor it could mean milli or mega
//   inductance:  H  mH  uH  nH  pH       "0.5nH" -> 5e-10      "1e-9" -> 1e-9
//   capacitance: F  nF  pF  fF           "0.05pF" -> 5e-14
//   frequency:   Hz kHz MHz GHz, in any case                   "6GHz" "1Mhz" "1 mhz" -> 1e6
//   level:       dB, in any case                                "0.1dB" "10 db" -> 10
//   temperature: C or °C, in any case (degrees Celsius)          "85C" "85 °C" -> 85
//   thermal resistance: K/W, in any case                         "440K/W" -> 440
//   percentage:  %                                               "10%" -> 10
//
// Without a unit a number is in the SI unit itself ("100" is 100 Hz, "50" is 50 ohms).
// Inductances and capacitances keep the SI case of their prefixes, so "mH" is millihenry.
// Refused: a multiplier or unit alone ("k", "MHz"), two of them ("1kk", "1k5k"), a code with a
// decimal point ("1.5k5"), an exponent without digits ("1e"), and anything else after the unit.

#include <optional>
#include <string>
#include <string_view>

#include "numeric/real.hpp"

namespace padtool {

using padcalc::Extended;

/// One plain number, read exactly as the calculator reads a typed one: one run of characters
/// above the blank, no longer than the part of it the calculator would read; none otherwise.
std::optional<Extended> read_number(std::string_view text);

enum class QuantityKind {
  kResistance,
  kInductance,
  kCapacitance,
  kFrequency,
  kDecibels,
  kTemperature,
  kThermalResistance,
  kPercent,
};

/// The value in ohms, henry, farad, hertz, decibels, degrees Celsius, K/W or percent; none when the
/// text is not a number with one of the kind's units (above). The sign is kept: ranges are checked
/// by the caller.
std::optional<Extended> read_quantity(std::string_view text, QuantityKind kind);

/// The accepted unit symbols of a kind, for messages: "H, mH, uH, nH, pH".
std::string unit_symbols(QuantityKind kind);

}  // namespace padtool

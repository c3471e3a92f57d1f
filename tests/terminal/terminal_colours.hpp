#pragma once
// What the emulated terminal reports for the console's colours: the console numbers them as a
// text-mode display does (1 blue, 4 red), terminals the ANSI way (1 red, 4 blue); 8 to 15 are
// the bright versions of 0 to 7 in both.

namespace padcalc::testing {

inline int ansi_colour(int console_colour) {
  constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[console_colour & 7] + (console_colour & 8);
}

}  // namespace padcalc::testing

#pragma once
// The control characters the console gives a meaning to. A device hands Enter to the console as
// a carriage return, Backspace as a backspace and a lone Escape key as an escape, whatever the
// keyboard or terminal sent; the console's line input acts on those codes and its output rules
// place the cursor by them.

namespace padcalc {

inline constexpr unsigned char kBell = 7;
inline constexpr unsigned char kBackspace = 8;
inline constexpr unsigned char kLineFeed = 10;
inline constexpr unsigned char kCarriageReturn = 13;
inline constexpr unsigned char kEscape = 27;

}  // namespace padcalc

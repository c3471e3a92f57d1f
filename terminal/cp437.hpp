#pragma once
// Code page 437, the character set of the screen model, and its Unicode equivalents: what a
// terminal must show for each byte of a cell, and which byte a typed Unicode character stands
// for.

#include <cstdint>
#include <optional>
#include <string>

namespace padcalc {

/// The Unicode character shown for code page 437 byte `code`. Every byte has its own glyph,
/// the control range included (1 is U+263A, 221 the left half block U+258C, 255 a no-break
/// space); only 0 shows as a plain blank.
char32_t cp437_to_unicode(std::uint8_t code);

/// The code page 437 byte from 32 to 255 that shows `character`, or nothing when there is none.
/// The glyphs of the control range are left out: they stand for control codes, and typing a
/// musical note must not act as Enter.
std::optional<std::uint8_t> unicode_to_cp437(char32_t character);

/// Appends `character` to `text` in UTF-8.
void append_utf8(std::string& text, char32_t character);

}  // namespace padcalc

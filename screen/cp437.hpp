#pragma once
// Code page 437 characters of the fixed texts, and a compile-time splice that puts them into a
// row of plain text, so the rows stay readable in the source and no text is built at run time.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace padcalc {

/// Character 221, the left half block: the short vertical wire between a junction of the
/// schematic and its shunt resistor.
inline constexpr char kHalfBlock[] = "\xDD";

/// Joins string literals into one character array (without a terminating NUL) at compile time.
///   splice("ab", kHalfBlock, "c")  ->  {'a', 'b', '\xDD', 'c'}
template <std::size_t... N>
consteval std::array<char, ((N - 1) + ...)> splice(const char (&... parts)[N]) {
  std::array<char, ((N - 1) + ...)> joined{};
  std::size_t at = 0;
  ((std::copy_n(parts, N - 1, joined.begin() + at), at += N - 1), ...);
  return joined;
}

/// The spliced characters as a text.
template <std::size_t N>
constexpr std::string_view as_text(const std::array<char, N>& joined) {
  return {joined.data(), N};
}

}  // namespace padcalc

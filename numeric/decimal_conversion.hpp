#pragma once
// Exact conversion from decimal to the extended format: the decimal value is formed as an exact
// big integer or an exact quotient of two, and rounded once to nearest-even, so the result is
// the correctly rounded one, as the C library's strtold and the compiler's literals give it.
// Constexpr, so that the extended literals (numeric/extended.hpp) are converted by this code.

#include <cstdint>
#include <string>
#include <string_view>

#include "numeric/big_integer.hpp"
#include "numeric/soft_extended.hpp"

namespace padcalc {

/// sign * digits * 10^exponent10, rounded once; digits is a run of decimal digits (leading
/// zeros allowed; none at all reads as 0). An exponent beyond about +-5000 gives an infinity or
/// zero, as the format's range says.
constexpr SoftExtended decimal_to_soft(bool negative, std::string_view digits, int exponent10) {
  while (!digits.empty() && digits.front() == '0')
    digits.remove_prefix(1);
  if (digits.empty())
    return negative ? -SoftExtended{} : SoftExtended{};
  // Far outside the range: the result is certain, and the big integers stay small.
  const int magnitude10 = exponent10 + static_cast<int>(digits.size());
  if (magnitude10 > 5000)
    return SoftExtended::infinity(negative);
  if (magnitude10 < -5000)
    return negative ? -SoftExtended{} : SoftExtended{};

  BigInteger numerator = BigInteger::from_digits(digits);
  bool sticky = false;
  if (exponent10 >= 0) {
    numerator.multiply_pow10(exponent10);
    const int length = numerator.bit_length();
    const auto top = numerator.top_bits(&sticky);
    return SoftExtended::round_pack(negative, length > 128 ? length - 128 : 0, top, sticky);
  }
  // digits / 10^k: scale one side by a power of two so that the quotient has 127 or 128 bits,
  // then divide bit by bit; the remainder is the sticky bit.
  BigInteger denominator(1);
  denominator.multiply_pow10(-exponent10);
  const int shift = denominator.bit_length() - numerator.bit_length() + 127;
  if (shift > 0) {
    numerator.shift_left(shift);
  } else {
    denominator.shift_left(-shift);
  }
  denominator.shift_left(127);
  BigInteger::u128 quotient = 0;
  for (int bit = 127; bit >= 0; --bit) {
    quotient <<= 1;
    if (numerator >= denominator) {
      numerator.subtract(denominator);
      quotient |= 1;
    }
    if (bit > 0)
      denominator.shift_right_one();
  }
  return SoftExtended::round_pack(negative, -shift, quotient, !numerator.is_zero());
}

/// The value of a C++ floating literal without suffix: decimal ("4.342945", "1e-9", "5.") or
/// hexadecimal ("0x1p126"), digit separators allowed.
constexpr SoftExtended literal_to_soft(std::string_view text) {
  const bool hexadecimal = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  if (hexadecimal)
    text.remove_prefix(2);
  std::string digits;
  int exponent = 0;  // of the digits' last place: decimal, or binary for hexadecimal
  bool point = false;
  std::size_t i = 0;
  const auto digit_value = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c - 'A' + 10;
  };
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'')
      continue;
    if (c == '.') {
      point = true;
      continue;
    }
    if (hexadecimal ? (c == 'p' || c == 'P') : (c == 'e' || c == 'E'))
      break;
    digits.push_back(c);
    if (point)
      exponent -= hexadecimal ? 4 : 1;
  }
  if (i < text.size()) {
    ++i;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
      ++i;
    int written = 0;
    for (; i < text.size(); ++i)
      written = written * 10 + (text[i] - '0');
    exponent += negative ? -written : written;
  }
  if (!hexadecimal)
    return decimal_to_soft(false, digits, exponent);
  BigInteger::u128 significand = 0;
  for (const char c : digits) {
    if (significand >> 124 != 0)
      break;  // a literal of more than 124 bits of digits is not written in this code
    significand = (significand << 4) | static_cast<unsigned>(digit_value(c));
  }
  return SoftExtended::round_pack(false, exponent, significand, false);
}

}  // namespace padcalc

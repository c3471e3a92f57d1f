/*
 * Holds a magnitude as 32-bit limbs, least significant first, trimmed so that zero is the empty
 * vector and equal values have equal limbs. Products carry through 64-bit intermediates, and
 * shifts carry bits between neighbouring limbs. The decimal conversion scales a numerator with
 * multiply_pow10 or shift_left, divides bit by bit with comparison, subtract and shift_right_one,
 * and reads the result through top_bits.
 */
#pragma once
// A non-negative integer of any size, with just what the exact decimal conversions need:
// products by small factors and powers of ten, shifts, comparison, subtraction and the decimal
// digits. Limbs of 32 bits, least significant first, no leading zero limbs. Everything is
// constexpr, so that the compiler converts the extended literals with the same code.

#include <algorithm>
#include <bit>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace padcalc {

class BigInteger {
 public:
  __extension__ typedef unsigned __int128 u128;

  BigInteger() = default;
  constexpr explicit BigInteger(u128 value);

  /// The integer written by a run of decimal digits.
  static constexpr BigInteger from_digits(std::string_view digits);

  constexpr bool is_zero() const { return limbs_.empty(); }
  constexpr int bit_length() const;

  constexpr void multiply_small(std::uint32_t factor);
  constexpr void multiply_pow5(int exponent);
  constexpr void multiply_pow10(int exponent);
  constexpr void shift_left(int bits);
  constexpr void shift_right_one();
  /// *this -= other; `other` must not exceed *this.
  constexpr void subtract(const BigInteger& other);

  /// The top 128 bits (the whole value when it is shorter), and whether any bit below them is
  /// set.
  constexpr u128 top_bits(bool* rest_nonzero) const;

  /// The decimal digits, without leading zeros ("0" for zero).
  constexpr std::string decimal_digits() const;

  constexpr friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
  friend constexpr bool operator==(const BigInteger& a, const BigInteger& b) = default;

 private:
  constexpr void trim();
  constexpr std::uint32_t divide_small(std::uint32_t divisor);  // returns the remainder

  std::vector<std::uint32_t> limbs_;
};

constexpr BigInteger::BigInteger(u128 value) {
  for (; value != 0; value >>= 32)
    limbs_.push_back(static_cast<std::uint32_t>(value));
}

// Uses Horner's rule: multiply by ten, then add the digit with carry. Zero is the empty vector, so
// a limb is pushed before adding. For example, "25" gives 2, then 2*10+5 = 25.
constexpr BigInteger BigInteger::from_digits(std::string_view digits) {
  BigInteger n;
  for (char c : digits) {
    n.multiply_small(10);
    if (c != '0') {
      if (n.limbs_.empty())
        n.limbs_.push_back(0);
      std::uint64_t carry = static_cast<std::uint64_t>(c - '0');
      for (std::size_t i = 0; i < n.limbs_.size() && carry != 0; ++i) {
        carry += n.limbs_[i];
        n.limbs_[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
      }
      if (carry != 0)
        n.limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
  }
  return n;
}

// Trim keeps the top limb nonzero, so its bit_width is exact; for example, limbs {0, 1}, which is
// 2^32, give 32 + 1 = 33.
constexpr int BigInteger::bit_length() const {
  if (limbs_.empty())
    return 0;
  return static_cast<int>(32 * (limbs_.size() - 1) + std::bit_width(limbs_.back()));
}

// limb * factor + carry is at most (2^32-1) * 2^32, so it fits in 64 bits; trim removes the zero
// limbs that a factor of 0 leaves.
constexpr void BigInteger::multiply_small(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    carry += std::uint64_t{limb} * factor;
    limb = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  if (carry != 0)
    limbs_.push_back(static_cast<std::uint32_t>(carry));
  trim();
}

// 5^13 is the largest power of five that fits in 32 bits; it is applied while it fits, then 5^0 to
// 5^12 in one step. For example, 27 = 13 + 13 + 1.
constexpr void BigInteger::multiply_pow5(int exponent) {
  constexpr std::uint32_t kFivePow13 = 1220703125;
  for (; exponent >= 13; exponent -= 13)
    multiply_small(kFivePow13);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent)
    rest *= 5;
  multiply_small(rest);
}

// 10^n = 5^n * 2^n, and the power of two is applied as an exact shift.
constexpr void BigInteger::multiply_pow10(int exponent) {
  multiply_pow5(exponent);
  shift_left(exponent);
}

// Whole limbs are inserted as low zeros, and the partial shift is carried from limb to limb.
// Skipping a partial shift of 0 avoids a shift by 32, which is undefined for a 32-bit value.
constexpr void BigInteger::shift_left(int bits) {
  if (limbs_.empty() || bits == 0)
    return;
  const auto whole = static_cast<std::size_t>(bits / 32);
  const int part = bits % 32;
  if (part != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (32 - part);
      limb = (limb << part) | carry;
      carry = next;
    }
    if (carry != 0)
      limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), whole, 0);
}

constexpr void BigInteger::shift_right_one() {
  std::uint32_t carry = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    const std::uint32_t next = limbs_[i] << 31;
    limbs_[i] = (limbs_[i] >> 1) | carry;
    carry = next;
  }
  trim();
}

// A negative difference takes 2^32 and borrows from the next limb; with other not above *this, no
// borrow is left at the top.
constexpr void BigInteger::subtract(const BigInteger& other) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::int64_t difference = static_cast<std::int64_t>(limbs_[i]) - borrow -
                              (i < other.limbs_.size() ? other.limbs_[i] : 0);
    borrow = difference < 0 ? 1 : 0;
    limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
  }
  trim();
}

// Copies the top bits one at a time, then tests the dropped bits: first the whole low limbs, then
// the low drop % 32 bits of the limb where the cut falls. For example, a 130-bit value drops 2
// bits.
constexpr BigInteger::u128 BigInteger::top_bits(bool* rest_nonzero) const {
  const int length = bit_length();
  const int drop = std::max(0, length - 128);
  u128 top = 0;
  for (int bit = length - 1; bit >= drop; --bit)
    top = (top << 1) | ((limbs_[bit / 32] >> (bit % 32)) & 1);
  bool rest = false;
  for (int limb = 0; limb < drop / 32 && !rest; ++limb)
    rest = limbs_[limb] != 0;
  if (drop % 32 != 0)
    rest = rest || (limbs_[drop / 32] & ((std::uint32_t{1} << (drop % 32)) - 1)) != 0;
  *rest_nonzero = rest;
  return top;
}

// The remainder stays below divisor, so remainder * 2^32 + limb fits in 64 bits; the quotient
// replaces the limbs.
constexpr std::uint32_t BigInteger::divide_small(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    remainder = (remainder << 32) | limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(remainder / divisor);
    remainder %= divisor;
  }
  trim();
  return static_cast<std::uint32_t>(remainder);
}

// Each division yields nine digits, lowest first. Lower chunks are zero-padded to nine while
// higher ones remain, so 5 becomes 000000005, and the top chunk stops at its last nonzero digit.
constexpr std::string BigInteger::decimal_digits() const {
  if (limbs_.empty())
    return "0";
  constexpr std::uint32_t kChunk = 1'000'000'000;  // nine digits at a time
  BigInteger rest = *this;
  std::string reversed;
  while (!rest.is_zero()) {
    std::uint32_t chunk = rest.divide_small(kChunk);
    for (int d = 0; d < 9 && (chunk != 0 || !rest.is_zero()); ++d) {
      reversed.push_back(static_cast<char>('0' + chunk % 10));
      chunk /= 10;
    }
  }
  return {reversed.rbegin(), reversed.rend()};
}

// Trimmed limbs make the longer vector the larger value; vectors of equal length compare from the
// top limb down.
constexpr std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
  if (a.limbs_.size() != b.limbs_.size())
    return a.limbs_.size() <=> b.limbs_.size();
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i])
      return a.limbs_[i] <=> b.limbs_[i];
  }
  return std::strong_ordering::equal;
}

constexpr void BigInteger::trim() {
  while (!limbs_.empty() && limbs_.back() == 0)
    limbs_.pop_back();
}

}  // namespace padcalc

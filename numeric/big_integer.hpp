#pragma once
// A non-negative integer of any size, with just what the exact decimal conversions need:
// products by small factors and powers of ten, shifts, comparison, subtraction and the decimal
// digits. Limbs of 32 bits, least significant first, no leading zero limbs.
//
// The limbs live in a std::vector at run time (BigInteger) and in a fixed array in the
// compiler's constant evaluation (LiteralBigInteger), where the extended literals are converted
// by this same code: a C++ library need not allow a std::vector there (Debian's em++ does not).

#include <algorithm>
#include <array>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace padcalc {

/// Limbs in a fixed array, with the few members of std::vector that BasicBigInteger uses.
template <std::size_t kCapacity>
class FixedLimbs {
 public:
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr std::uint32_t& operator[](std::size_t i) { return limbs_[i]; }
  constexpr std::uint32_t operator[](std::size_t i) const { return limbs_[i]; }
  constexpr std::uint32_t back() const { return limbs_[size_ - 1]; }
  constexpr std::uint32_t* begin() { return limbs_.data(); }
  constexpr std::uint32_t* end() { return limbs_.data() + size_; }
  constexpr void push_back(std::uint32_t limb) {
    if (size_ == kCapacity)
      std::abort();  // in a constant evaluation: a compile error, the literal is too long
    limbs_[size_++] = limb;
  }
  constexpr void pop_back() { --size_; }
  friend constexpr bool operator==(const FixedLimbs& a, const FixedLimbs& b) {
    if (a.size_ != b.size_)
      return false;
    for (std::size_t i = 0; i < a.size_; ++i) {
      if (a.limbs_[i] != b.limbs_[i])
        return false;
    }
    return true;
  }

 private:
  std::array<std::uint32_t, kCapacity> limbs_{};
  std::size_t size_ = 0;
};

template <class Limbs>
class BasicBigInteger {
 public:
  __extension__ typedef unsigned __int128 u128;

  BasicBigInteger() = default;
  constexpr explicit BasicBigInteger(u128 value);

  /// The integer written by a run of decimal digits.
  static constexpr BasicBigInteger from_digits(std::string_view digits);

  constexpr bool is_zero() const { return limbs_.empty(); }
  constexpr int bit_length() const;

  constexpr void multiply_small(std::uint32_t factor);
  constexpr void multiply_pow5(int exponent);
  constexpr void multiply_pow10(int exponent);
  constexpr void shift_left(int bits);
  constexpr void shift_right_one();
  /// *this -= other; `other` must not exceed *this.
  constexpr void subtract(const BasicBigInteger& other);

  /// The top 128 bits (the whole value when it is shorter), and whether any bit below them is
  /// set.
  constexpr u128 top_bits(bool* rest_nonzero) const;

  /// The decimal digits, without leading zeros ("0" for zero).
  std::string decimal_digits() const;

  friend constexpr std::strong_ordering operator<=>(const BasicBigInteger& a,
                                                    const BasicBigInteger& b) {
    if (a.limbs_.size() != b.limbs_.size())
      return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i])
        return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
  }
  friend constexpr bool operator==(const BasicBigInteger& a, const BasicBigInteger& b) {
    return a.limbs_ == b.limbs_;
  }

 private:
  constexpr void trim();
  constexpr std::uint32_t divide_small(std::uint32_t divisor);  // returns the remainder

  Limbs limbs_;
};

/// At run time: any size.
using BigInteger = BasicBigInteger<std::vector<std::uint32_t>>;
/// In constant evaluation: up to 19,200 bits, enough for every decimal value of the extended
/// range (10^4933 has 16,387 bits) scaled for the 128-bit quotient.
using LiteralBigInteger = BasicBigInteger<FixedLimbs<600>>;

template <class Limbs>
constexpr BasicBigInteger<Limbs>::BasicBigInteger(u128 value) {
  for (; value != 0; value >>= 32)
    limbs_.push_back(static_cast<std::uint32_t>(value));
}

template <class Limbs>
constexpr BasicBigInteger<Limbs> BasicBigInteger<Limbs>::from_digits(std::string_view digits) {
  BasicBigInteger n;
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

template <class Limbs>
constexpr int BasicBigInteger<Limbs>::bit_length() const {
  if (limbs_.empty())
    return 0;
  return static_cast<int>(32 * (limbs_.size() - 1) + std::bit_width(limbs_.back()));
}

template <class Limbs>
constexpr void BasicBigInteger<Limbs>::multiply_small(std::uint32_t factor) {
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

template <class Limbs>
constexpr void BasicBigInteger<Limbs>::multiply_pow5(int exponent) {
  constexpr std::uint32_t kFivePow13 = 1220703125;
  for (; exponent >= 13; exponent -= 13)
    multiply_small(kFivePow13);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent)
    rest *= 5;
  multiply_small(rest);
}

template <class Limbs>
constexpr void BasicBigInteger<Limbs>::multiply_pow10(int exponent) {
  multiply_pow5(exponent);
  shift_left(exponent);
}

template <class Limbs>
constexpr void BasicBigInteger<Limbs>::shift_left(int bits) {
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
  if (whole == 0)
    return;
  const std::size_t size = limbs_.size();
  for (std::size_t i = 0; i < whole; ++i)
    limbs_.push_back(0);
  for (std::size_t i = size; i-- > 0;)
    limbs_[i + whole] = limbs_[i];
  for (std::size_t i = 0; i < whole; ++i)
    limbs_[i] = 0;
}

template <class Limbs>
constexpr void BasicBigInteger<Limbs>::shift_right_one() {
  std::uint32_t carry = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    const std::uint32_t next = limbs_[i] << 31;
    limbs_[i] = (limbs_[i] >> 1) | carry;
    carry = next;
  }
  trim();
}

template <class Limbs>
constexpr void BasicBigInteger<Limbs>::subtract(const BasicBigInteger& other) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::int64_t difference = static_cast<std::int64_t>(limbs_[i]) - borrow -
                              (i < other.limbs_.size() ? other.limbs_[i] : 0);
    borrow = difference < 0 ? 1 : 0;
    limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
  }
  trim();
}

template <class Limbs>
constexpr typename BasicBigInteger<Limbs>::u128 BasicBigInteger<Limbs>::top_bits(
    bool* rest_nonzero) const {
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

template <class Limbs>
constexpr std::uint32_t BasicBigInteger<Limbs>::divide_small(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    remainder = (remainder << 32) | limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(remainder / divisor);
    remainder %= divisor;
  }
  trim();
  return static_cast<std::uint32_t>(remainder);
}

template <class Limbs>
std::string BasicBigInteger<Limbs>::decimal_digits() const {
  if (limbs_.empty())
    return "0";
  constexpr std::uint32_t kChunk = 1'000'000'000;  // nine digits at a time
  BasicBigInteger rest = *this;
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

template <class Limbs>
constexpr void BasicBigInteger<Limbs>::trim() {
  while (!limbs_.empty() && limbs_.back() == 0)
    limbs_.pop_back();
}

}  // namespace padcalc

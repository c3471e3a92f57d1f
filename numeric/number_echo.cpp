#include "numeric/number_echo.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "numeric/extended_text.hpp"

namespace padcalc {

namespace {

// GCC's 128-bit integer: wide enough for every integer part below 2^127 and for a 64-bit
// mantissa times 10^19.
__extension__ typedef unsigned __int128 u128;

constexpr int kMaxDecimals = 18;
constexpr std::size_t kSignificantDigits = 18;
constexpr int kFractionDigits = kMaxDecimals + 1;     // the decimals shown and one to round on
constexpr std::size_t kScientificIntegerDigits = 37;  // 10^36 has 37 digits
constexpr std::uint64_t kTenPow19 = 10'000'000'000'000'000'000ULL;

// Decimal digits of n, without leading zeros ("" for 0).
std::string integer_digits(u128 n) {
  std::array<char, 40> buffer{};
  std::size_t len = 0;
  while (n > UINT64_MAX) {
    buffer[len++] = static_cast<char>('0' + static_cast<int>(n % 10));
    n /= 10;
  }
  for (auto small = static_cast<std::uint64_t>(n); small > 0; small /= 10) {
    buffer[len++] = static_cast<char>('0' + small % 10);
  }
  std::string out(len, '0');
  for (std::size_t i = 0; i < len; ++i)
    out[i] = buffer[len - 1 - i];
  return out;
}

// The exact decimal digits of a magnitude below 2^127: the integer digits followed by the first
// 19 decimals. `integer_len` tells where the point stands.
struct Digits {
  std::string digits;
  std::size_t integer_len = 0;
};

Digits exact_digits(Extended magnitude) {
  Digits d;
  if (magnitude == 0) {
    d.digits.assign(kFractionDigits, '0');
    return d;
  }
  int exponent = 0;
  const Extended unit = frexp(magnitude, &exponent);  // magnitude = unit * 2^exponent
  const auto mantissa = static_cast<std::uint64_t>(ldexp(unit, 64));
  const int scale = exponent - 64;  // magnitude = mantissa * 2^scale, exactly

  if (exponent > 64) {
    // At least 20 integer digits: every decimal lies beyond the 18th significant digit, so only
    // the integer matters, and it is exact.
    d.digits = integer_digits(static_cast<u128>(mantissa) << scale);
    d.integer_len = d.digits.size();
    d.digits.append(kFractionDigits, '0');
    return d;
  }
  // floor(magnitude * 10^19) is exact: mantissa * 10^19 < 2^128, then the binary point shifts.
  u128 scaled = static_cast<u128>(mantissa) * kTenPow19;
  if (scale >= 0) {
    scaled <<= scale;
  } else {
    scaled = -scale < 128 ? scaled >> -scale : 0;
  }
  d.digits = integer_digits(scaled);
  if (d.digits.size() < kFractionDigits)
    d.digits.insert(0, kFractionDigits - d.digits.size(), '0');
  d.integer_len = d.digits.size() - kFractionDigits;
  return d;
}

// Magnitudes of 2^127 and more are never stored reals; their exact expansion gives the leading
// digits.
Digits huge_digits(Extended magnitude) {
  const ExactDecimal exact = exact_decimal(magnitude);
  Digits d{exact.digits, static_cast<std::size_t>(exact.point)};
  if (d.digits.size() < d.integer_len + kFractionDigits)
    d.digits.append(d.integer_len + kFractionDigits - d.digits.size(), '0');
  return d;
}

// Adds one unit in the last place of digits[0, count); returns true on a carry out of the front.
bool increment(std::string& digits, std::size_t count) {
  for (std::size_t i = count; i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

std::string right_align(std::string text, int width) {
  if (std::cmp_less(text.size(), width))
    text.insert(0, width - text.size(), ' ');
  return text;
}

std::string scientific(bool negative, const Digits& d, int width) {
  std::string text(1, negative ? '-' : ' ');
  text += d.digits[0];
  text += '.';
  text.append(d.digits, 1, kSignificantDigits - 1);
  text += "E+";
  const int exponent = static_cast<int>(d.integer_len) - 1;
  for (int div = 1000; div > 0; div /= 10)
    text += static_cast<char>('0' + exponent / div % 10);
  return right_align(std::move(text), width);
}

}  // namespace

std::string format_real(Extended value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  const bool negative = signbit(value);
  const Extended magnitude = fabs(value);
  if (!isfinite(magnitude))
    return right_align(negative ? "-?" : "?", width);
  Digits d = magnitude < 0x1p127_ext ? exact_digits(magnitude) : huge_digits(magnitude);

  // Keep the digits up to the last decimal shown, but no more than 18 significant ones. Below 1
  // the significant digits start at or after the first decimal, and at most 18 decimals are
  // shown, so there the 18-digit limit never bites.
  std::size_t keep = d.integer_len + decimals;
  if (d.integer_len > 0)
    keep = std::min(keep, kSignificantDigits);
  if (d.digits[keep] >= '5' && increment(d.digits, keep)) {
    d.digits.insert(d.digits.begin(), '1');
    ++d.integer_len;
    ++keep;
  }
  std::fill(d.digits.begin() + keep, d.digits.end(), '0');

  if (d.integer_len >= kScientificIntegerDigits)
    return scientific(negative, d, width);

  std::string text;
  if (negative)
    text.push_back('-');
  if (d.integer_len == 0) {
    text.push_back('0');
  } else {
    text.append(d.digits, 0, d.integer_len);
  }
  if (decimals > 0) {
    text.push_back('.');
    text.append(d.digits, d.integer_len, decimals);
  }
  return right_align(std::move(text), width);
}

}  // namespace padcalc

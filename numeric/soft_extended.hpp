#pragma once
// SoftExtended: the 80-bit extended format in software, for machines whose compiler has no such
// type (arm64 and WebAssembly, where long double is binary128, and machines where it is a plain
// double).
//
// The value is held in the very layout of the x87 register image: a 64-bit significand with an
// explicit leading bit, then the sign and a 15-bit exponent biased by 16383. Exponent 0 holds
// zero and the subnormals (significand * 2^-16445), exponent 0x7fff the infinities (significand
// 2^63) and the NaNs. So the range is exactly the x87 one, from 2^-16445 to about 1.19e4932.
//
// Every + - * / and sqrt is correctly rounded to nearest, ties to even, with gradual underflow
// and overflow to infinity, exactly as the x87 unit does at its default 64-bit precision: the
// exact result is formed in 128-bit integer arithmetic, with a sticky bit for what lies beyond,
// and rounded once. The comparison, conversion and classification functions behave as for a
// built-in floating-point type. The transcendental functions (exp, log, log10, pow) are worked
// out in 128-bit arithmetic (numeric/soft_functions.cpp) and rounded once, so they are within a
// hair of half a unit in the last place.
//
// Nothing here uses long double: the type works wherever the compiler has unsigned __int128
// (GCC and Clang on every 64-bit target, and WebAssembly).

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <numbers>
#include <type_traits>
#include <utility>

namespace padcalc {

namespace soft_detail {
__extension__ typedef unsigned __int128 u128;
}  // namespace soft_detail

/// The x87 memory image of an extended value.
struct ExtendedImage {
  std::uint64_t significand = 0;
  std::uint16_t sign_exponent = 0;
  friend constexpr bool operator==(const ExtendedImage&, const ExtendedImage&) = default;
};

class SoftExtended {
 public:
  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kMaxExponent = 0x7fff;
  static constexpr int kSubnormalScale = 1 - kBias - 63;  // exponent of a subnormal's unit

  constexpr SoftExtended() noexcept = default;

  template <std::integral I>
  constexpr SoftExtended(I n) noexcept {  // NOLINT: exact, implicit as for the built-in type
    if (n == 0)
      return;
    const bool negative = n < 0;
    std::uint64_t magnitude = static_cast<std::uint64_t>(n);
    if (negative)
      magnitude = ~magnitude + 1;
    *this = pack_exact(negative, 0, magnitude);
  }

  constexpr SoftExtended(double d) noexcept {  // NOLINT: exact, implicit as for the built-in type
    const auto bits = std::bit_cast<std::uint64_t>(d);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7ff) {
      image_ = {
          fraction == 0 ? std::uint64_t{1} << 63 : (fraction << 11) | (std::uint64_t{3} << 62),
          static_cast<std::uint16_t>((negative ? 0x8000 : 0) | kMaxExponent)};
      return;
    }
    if (biased == 0 && fraction == 0) {
      image_.sign_exponent = negative ? 0x8000 : 0;
      return;
    }
    if (biased != 0)
      fraction |= std::uint64_t{1} << 52;
    *this = pack_exact(negative, (biased == 0 ? 1 : biased) - 1023 - 52, fraction);
  }

  constexpr SoftExtended(float f) noexcept : SoftExtended(static_cast<double>(f)) {}  // NOLINT

  /// The value of an x87 image.
  static constexpr SoftExtended from_image(ExtendedImage image) noexcept {
    SoftExtended x;
    x.image_ = image;
    return x;
  }
  constexpr ExtendedImage image() const noexcept { return image_; }

  /// Rounded to the nearest double, ties to even (overflow gives an infinity).
  explicit constexpr operator double() const noexcept { return to_double(); }
  explicit constexpr operator float() const noexcept { return static_cast<float>(to_double()); }

  /// Truncated toward zero, as a built-in conversion does; the value must fit.
  template <std::integral I>
  explicit constexpr operator I() const noexcept {
    const std::uint64_t magnitude = truncated_magnitude();
    if constexpr (std::is_signed_v<I>) {
      return is_negative() ? static_cast<I>(-static_cast<std::int64_t>(magnitude - 1) - 1)
                           : static_cast<I>(magnitude);
    } else {
      return static_cast<I>(magnitude);
    }
  }

  // Classification.
  constexpr bool is_negative() const noexcept { return (image_.sign_exponent & 0x8000) != 0; }
  constexpr int biased_exponent() const noexcept { return image_.sign_exponent & kMaxExponent; }
  constexpr bool is_nan() const noexcept {
    return biased_exponent() == kMaxExponent && (image_.significand << 1) != 0;
  }
  constexpr bool is_inf() const noexcept {
    return biased_exponent() == kMaxExponent && (image_.significand << 1) == 0;
  }
  constexpr bool is_finite() const noexcept { return biased_exponent() != kMaxExponent; }
  constexpr bool is_zero() const noexcept {
    return biased_exponent() == 0 && image_.significand == 0;
  }

  constexpr SoftExtended operator-() const noexcept {
    SoftExtended x = *this;
    x.image_.sign_exponent ^= 0x8000;
    return x;
  }
  constexpr SoftExtended operator+() const noexcept { return *this; }
  constexpr SoftExtended magnitude() const noexcept {
    SoftExtended x = *this;
    x.image_.sign_exponent &= kMaxExponent;
    return x;
  }

  friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) noexcept {
    return add(a, b, false);
  }
  friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) noexcept {
    return add(a, b, true);
  }
  friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) noexcept {
    return multiply(a, b);
  }
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) noexcept {
    return divide(a, b);
  }
  constexpr SoftExtended& operator+=(SoftExtended b) noexcept { return *this = *this + b; }
  constexpr SoftExtended& operator-=(SoftExtended b) noexcept { return *this = *this - b; }
  constexpr SoftExtended& operator*=(SoftExtended b) noexcept { return *this = *this * b; }
  constexpr SoftExtended& operator/=(SoftExtended b) noexcept { return *this = *this / b; }

  friend constexpr bool operator==(SoftExtended a, SoftExtended b) noexcept {
    return compare(a, b) == std::partial_ordering::equivalent;
  }
  friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) noexcept {
    return compare(a, b);
  }

  /// Correctly rounded square root; NaN below zero, -0 for -0.
  static constexpr SoftExtended square_root(SoftExtended x) noexcept;

  /// x = fraction * 2^exponent with |fraction| in [0.5, 1), as std::frexp.
  static constexpr SoftExtended split_exponent(SoftExtended x, int* exponent) noexcept {
    *exponent = 0;
    if (!x.is_finite() || x.is_zero())
      return x;
    const Unpacked u = unpack_normalized(x);
    *exponent = u.scale + 64;
    return pack_exact(x.is_negative(), -64, u.significand);
  }

  /// x * 2^exponent, rounded as a subnormal or an infinity where it leaves the range.
  static constexpr SoftExtended scale_by(SoftExtended x, int exponent) noexcept {
    if (!x.is_finite() || x.is_zero())
      return x;
    const Unpacked u = unpack_normalized(x);
    constexpr int kFar = 40000;  // beyond every result's exponent: keeps the sum in range
    const int scale = u.scale + (exponent > kFar ? kFar : exponent < -kFar ? -kFar : exponent);
    return round_pack(x.is_negative(), scale, u.significand, false);
  }

  static constexpr SoftExtended infinity(bool negative = false) noexcept {
    return from_image({std::uint64_t{1} << 63,
                       static_cast<std::uint16_t>((negative ? 0x8000 : 0) | kMaxExponent)});
  }
  /// The NaN the x87 unit gives for an invalid operation (the "indefinite").
  static constexpr SoftExtended default_nan() noexcept {
    return from_image({std::uint64_t{3} << 62, 0x8000 | kMaxExponent});
  }
  static constexpr SoftExtended quiet_nan() noexcept {
    return from_image({std::uint64_t{3} << 62, kMaxExponent});
  }

  /// sign * significand * 2^scale, the significand given to 128 bits with a sticky bit for
  /// anything nonzero below them, rounded once to nearest-even (subnormal, or an infinity, when
  /// it leaves the range). With `sticky` the significand must have more than 64 bits.
  static constexpr SoftExtended round_pack(bool negative, int scale, soft_detail::u128 significand,
                                           bool sticky) noexcept {
    using soft_detail::u128;
    if (significand == 0)
      return from_image({0, static_cast<std::uint16_t>(negative ? 0x8000 : 0)});
    const int width = bit_width(significand);
    const int top = scale + width - 1;  // the value lies in [2^top, 2^(top + 1))
    int biased = top + kBias;
    int drop = biased >= 1 ? width - 64 : kSubnormalScale - scale;
    if (biased < 1)
      biased = 0;
    std::uint64_t kept = 0;
    if (drop <= 0) {
      kept = static_cast<std::uint64_t>(significand << -drop);
    } else {
      u128 rest = 0;
      if (drop >= 128) {
        rest = significand;
        kept = 0;
      } else {
        kept = static_cast<std::uint64_t>(significand >> drop);
        rest = significand & ((u128{1} << drop) - 1);
      }
      // Compare the dropped part with half a unit of the kept one.
      bool above_half = false;
      bool exactly_half = false;
      if (drop > 128) {
        above_half = false;  // below 2^127 units of a unit 2^128 and more: below half
      } else {
        const u128 half = u128{1} << (drop - 1);
        above_half = rest > half || (rest == half && sticky);
        exactly_half = rest == half && !sticky;
      }
      if (above_half || (exactly_half && (kept & 1) != 0)) {
        ++kept;
        if (kept == 0) {  // carried out of 64 bits
          kept = std::uint64_t{1} << 63;
          ++biased;
        }
      }
    }
    if (biased == 0 && (kept >> 63) != 0)
      biased = 1;  // a subnormal rounded up to the smallest normal
    if (biased >= kMaxExponent)
      return infinity(negative);
    return from_image({kept, static_cast<std::uint16_t>((negative ? 0x8000 : 0) |
                                                        static_cast<unsigned>(biased))});
  }

  /// Significand and scale of a finite nonzero value, the significand's top bit set.
  struct Unpacked {
    std::uint64_t significand;
    int scale;  // value = significand * 2^scale
  };
  static constexpr Unpacked unpack_normalized(SoftExtended x) noexcept {
    const int biased = x.biased_exponent();
    std::uint64_t significand = x.image_.significand;
    int scale = (biased == 0 ? 1 : biased) - kBias - 63;
    const int shift = std::countl_zero(significand);
    return {significand << shift, scale - shift};
  }

 private:
  static constexpr int bit_width(soft_detail::u128 n) noexcept {
    const auto high = static_cast<std::uint64_t>(n >> 64);
    return high != 0 ? 64 + std::bit_width(high)
                     : static_cast<int>(std::bit_width(static_cast<std::uint64_t>(n)));
  }

  static constexpr SoftExtended pack_exact(bool negative, int scale,
                                           std::uint64_t significand) noexcept {
    return round_pack(negative, scale, significand, false);
  }

  constexpr std::uint64_t truncated_magnitude() const noexcept {
    if (!is_finite() || is_zero())
      return 0;
    const Unpacked u = unpack_normalized(*this);
    if (u.scale >= 0)
      return u.scale >= 64 ? 0 : u.significand << u.scale;
    return u.scale <= -64 ? 0 : u.significand >> -u.scale;
  }

  constexpr double to_double() const noexcept {
    if (is_nan())
      return is_negative() ? -std::numeric_limits<double>::quiet_NaN()
                           : std::numeric_limits<double>::quiet_NaN();
    if (is_inf())
      return is_negative() ? -std::numeric_limits<double>::infinity()
                           : std::numeric_limits<double>::infinity();
    const std::uint64_t sign = is_negative() ? std::uint64_t{1} << 63 : 0;
    if (is_zero())
      return std::bit_cast<double>(sign);
    const Unpacked u = unpack_normalized(*this);
    // The double's unit: 2^(top - 52), or 2^-1074 for a subnormal double.
    const int top = u.scale + 63;
    const int unit = top - 52 < -1074 ? -1074 : top - 52;
    const int drop = unit - u.scale;  // at least 11
    if (drop > 64)
      return std::bit_cast<double>(sign);  // below half the smallest subnormal double
    std::uint64_t kept = drop == 64 ? 0 : u.significand >> drop;
    const std::uint64_t rest =
        drop == 64 ? u.significand : u.significand & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    if (rest > half || (rest == half && (kept & 1) != 0))
      ++kept;
    // kept * 2^unit; kept may have reached 2^53 (or 2^52 from a subnormal): the encoding's
    // exponent field absorbs the carry.
    if (unit == -1074 && kept < (std::uint64_t{1} << 52))
      return std::bit_cast<double>(sign | kept);
    int exponent = unit + 52;  // of kept's leading bit, when kept has 53 bits
    if (kept >> 53) {
      kept >>= 1;
      ++exponent;
    }
    if (exponent > 1023)
      return std::bit_cast<double>(sign | (std::uint64_t{0x7ff} << 52));
    return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                                 (kept & ((std::uint64_t{1} << 52) - 1)));
  }

  static constexpr SoftExtended propagate_nan(SoftExtended a, SoftExtended b) noexcept {
    // The x87 rule: the NaN with the larger significand, made quiet.
    SoftExtended pick = a;
    if (!a.is_nan() || (b.is_nan() && (b.image_.significand << 1) > (a.image_.significand << 1)))
      pick = b;
    pick.image_.significand |= std::uint64_t{1} << 62;
    return pick;
  }

  static constexpr SoftExtended add(SoftExtended a, SoftExtended b, bool subtract) noexcept {
    using soft_detail::u128;
    if (subtract)
      b = -b;
    if (a.is_nan() || b.is_nan())
      return propagate_nan(a, b);
    if (a.is_inf() || b.is_inf()) {
      if (a.is_inf() && b.is_inf() && a.is_negative() != b.is_negative())
        return default_nan();
      return a.is_inf() ? a : b;
    }
    if (b.is_zero()) {
      if (a.is_zero())
        return from_image(
            {0, static_cast<std::uint16_t>(a.is_negative() && b.is_negative() ? 0x8000 : 0)});
      return a;
    }
    if (a.is_zero())
      return b;
    Unpacked ua = unpack_normalized(a);
    Unpacked ub = unpack_normalized(b);
    if (ua.scale < ub.scale || (ua.scale == ub.scale && ua.significand < ub.significand)) {
      std::swap(ua, ub);
      std::swap(a, b);
    }
    // |a| >= |b|. Both significands at bit 126, b shifted to a's scale with a sticky bit.
    const u128 big = u128{ua.significand} << 63;
    u128 small = u128{ub.significand} << 63;
    const int shift = ua.scale - ub.scale;
    bool sticky = false;
    if (shift >= 127) {
      small = 0;
      sticky = true;
    } else if (shift > 0) {
      sticky = (small & ((u128{1} << shift) - 1)) != 0;
      small >>= shift;
    }
    const int scale = ua.scale - 63;
    if (a.is_negative() == b.is_negative())
      return round_pack(a.is_negative(), scale, big + small, sticky);
    const u128 difference = big - small - (sticky ? 1 : 0);
    if (difference == 0 && !sticky)
      return SoftExtended{};  // an exact cancellation is +0
    return round_pack(a.is_negative(), scale, difference, sticky);
  }

  static constexpr SoftExtended multiply(SoftExtended a, SoftExtended b) noexcept {
    using soft_detail::u128;
    const bool negative = a.is_negative() != b.is_negative();
    if (a.is_nan() || b.is_nan())
      return propagate_nan(a, b);
    if (a.is_inf() || b.is_inf()) {
      if (a.is_zero() || b.is_zero())
        return default_nan();
      return infinity(negative);
    }
    if (a.is_zero() || b.is_zero())
      return from_image({0, static_cast<std::uint16_t>(negative ? 0x8000 : 0)});
    const Unpacked ua = unpack_normalized(a);
    const Unpacked ub = unpack_normalized(b);
    return round_pack(negative, ua.scale + ub.scale, u128{ua.significand} * ub.significand, false);
  }

  static constexpr SoftExtended divide(SoftExtended a, SoftExtended b) noexcept {
    using soft_detail::u128;
    const bool negative = a.is_negative() != b.is_negative();
    if (a.is_nan() || b.is_nan())
      return propagate_nan(a, b);
    if (a.is_inf())
      return b.is_inf() ? default_nan() : infinity(negative);
    if (b.is_inf())
      return from_image({0, static_cast<std::uint16_t>(negative ? 0x8000 : 0)});
    if (b.is_zero())
      return a.is_zero() ? default_nan() : infinity(negative);
    if (a.is_zero())
      return from_image({0, static_cast<std::uint16_t>(negative ? 0x8000 : 0)});
    const Unpacked ua = unpack_normalized(a);
    const Unpacked ub = unpack_normalized(b);
    // Two steps of long division by the 64-bit divisor give a 128-bit quotient whose first
    // word is a full 64 bits; the remainder is the sticky bit.
    const int lead = ua.significand >= ub.significand ? 63 : 64;
    const u128 numerator = u128{ua.significand} << lead;
    const u128 high = numerator / ub.significand;
    const u128 remainder = numerator % ub.significand;
    const u128 low = (remainder << 64) / ub.significand;
    const bool sticky = (remainder << 64) % ub.significand != 0;
    return round_pack(negative, ua.scale - ub.scale - lead - 64, (high << 64) | low, sticky);
  }

  static constexpr SoftExtended root_of(SoftExtended x) noexcept {
    using soft_detail::u128;
    if (x.is_nan())
      return propagate_nan(x, x);
    if (x.is_zero())
      return x;
    if (x.is_negative())
      return default_nan();
    if (x.is_inf())
      return x;
    const Unpacked u = unpack_normalized(x);
    // value = n * 2^(2k) with n of 127 or 128 bits; its root is root(n) * 2^k, root(n) of 64.
    const bool odd = (u.scale & 1) != 0;
    const u128 n = u128{u.significand} << (odd ? 63 : 64);
    const int half_scale = (u.scale - (odd ? 63 : 64)) / 2;
    const std::uint64_t root = integer_sqrt(n);
    const u128 remainder = n - u128{root} * root;
    // round(root(n)) is root + 1 exactly when n >= (root + 1/2)^2, i.e. remainder > root; the
    // root of an integer that is not a square is never an exact half.
    if (remainder > root) {
      const std::uint64_t up = root + 1;
      if (up == 0)
        return round_pack(false, half_scale + 64, 1, false);
      return round_pack(false, half_scale, up, false);
    }
    return round_pack(false, half_scale, root, false);
  }

  /// floor(sqrt(n)) for n in [2^126, 2^128).
  static constexpr std::uint64_t integer_sqrt(soft_detail::u128 n) noexcept {
    using soft_detail::u128;
    std::uint64_t root = 0;
    if (std::is_constant_evaluated()) {
      for (int bit = 63; bit >= 0; --bit) {
        const std::uint64_t trial = root | (std::uint64_t{1} << bit);
        if (u128{trial} * trial <= n)
          root = trial;
      }
      return root;
    }
    // A double's root is within a few parts in 2^53; one Newton step in integers brings it
    // within one unit, and the last corrections make it exact.
    const double estimate = __builtin_sqrt(static_cast<double>(n));
    root = estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    if (root < (std::uint64_t{1} << 63))
      root = std::uint64_t{1} << 63;
    root = static_cast<std::uint64_t>((u128{root} + n / root) >> 1);
    if (root < (std::uint64_t{1} << 63))
      root = std::uint64_t{1} << 63;
    while (u128{root} * root > n)
      --root;
    while (root != ~std::uint64_t{0} && u128{root + 1} * (root + 1) <= n)
      ++root;
    return root;
  }

  static constexpr std::partial_ordering compare(SoftExtended a, SoftExtended b) noexcept {
    if (a.is_nan() || b.is_nan())
      return std::partial_ordering::unordered;
    if (a.is_zero() && b.is_zero())
      return std::partial_ordering::equivalent;
    if (a.is_negative() != b.is_negative())
      return a.is_negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    // Same sign: the image orders magnitudes (exponent first, then significand).
    const auto key = [](SoftExtended v) {
      return (soft_detail::u128{static_cast<std::uint16_t>(v.biased_exponent())} << 64) |
             v.image_.significand;
    };
    const auto ka = key(a);
    const auto kb = key(b);
    if (ka == kb)
      return std::partial_ordering::equivalent;
    const bool less = (ka < kb) != a.is_negative();
    return less ? std::partial_ordering::less : std::partial_ordering::greater;
  }

  ExtendedImage image_{};
};

// Classification and the functions of <cmath>, found by argument-dependent lookup.
constexpr bool isnan(SoftExtended x) noexcept {
  return x.is_nan();
}
constexpr bool isinf(SoftExtended x) noexcept {
  return x.is_inf();
}
constexpr bool isfinite(SoftExtended x) noexcept {
  return x.is_finite();
}
constexpr bool signbit(SoftExtended x) noexcept {
  return x.is_negative();
}
constexpr SoftExtended fabs(SoftExtended x) noexcept {
  return x.magnitude();
}
constexpr SoftExtended SoftExtended::square_root(SoftExtended x) noexcept {
  return root_of(x);
}
constexpr SoftExtended sqrt(SoftExtended x) noexcept {
  return SoftExtended::square_root(x);
}
constexpr SoftExtended frexp(SoftExtended x, int* exponent) noexcept {
  return SoftExtended::split_exponent(x, exponent);
}
constexpr SoftExtended ldexp(SoftExtended x, int exponent) noexcept {
  return SoftExtended::scale_by(x, exponent);
}

/// The largest integer not above x; the nearest integer, halves away from zero; x itself where
/// it is not finite.
SoftExtended floor(SoftExtended x) noexcept;
SoftExtended round(SoftExtended x) noexcept;

/// e^x, ln x, log10 x and x^y, worked out in 128-bit arithmetic and rounded once.
SoftExtended exp(SoftExtended x) noexcept;
SoftExtended log(SoftExtended x) noexcept;
SoftExtended log10(SoftExtended x) noexcept;
SoftExtended pow(SoftExtended x, SoftExtended y) noexcept;

/// Writes the value as the C library's "%.*Lg" would, to `precision` significant digits.
std::ostream& operator<<(std::ostream& out, SoftExtended x);

}  // namespace padcalc

template <>
class std::numeric_limits<padcalc::SoftExtended> {
  using T = padcalc::SoftExtended;

 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr std::float_denorm_style has_denorm = std::denorm_present;
  static constexpr bool has_denorm_loss = false;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = false;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int radix = 2;
  static constexpr int min_exponent = -16381;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent = 16384;
  static constexpr int max_exponent10 = 4932;
  static constexpr bool traps = false;
  static constexpr bool tinyness_before = true;

  static constexpr T min() noexcept { return T::from_image({std::uint64_t{1} << 63, 1}); }
  static constexpr T max() noexcept { return T::from_image({~std::uint64_t{0}, 0x7ffe}); }
  static constexpr T lowest() noexcept { return -max(); }
  static constexpr T epsilon() noexcept {
    return T::from_image({std::uint64_t{1} << 63, 16383 - 63});
  }
  static constexpr T round_error() noexcept { return T(0.5); }
  static constexpr T infinity() noexcept { return T::infinity(); }
  static constexpr T quiet_NaN() noexcept { return T::quiet_nan(); }
  static constexpr T signaling_NaN() noexcept {
    return T::from_image({(std::uint64_t{1} << 63) | 1, 0x7fff});
  }
  static constexpr T denorm_min() noexcept { return T::from_image({1, 0}); }
};

/// The mathematical constants for the software type, rounded from their binary expansions.
template <>
inline constexpr padcalc::SoftExtended std::numbers::pi_v<padcalc::SoftExtended> =
    padcalc::SoftExtended::from_image({0xc90fdaa22168c235, 16384});

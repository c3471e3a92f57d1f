// The transcendental functions of the software extended type.
//
// Each is worked out on 128-bit significands (`Wide` below, truncating arithmetic, each step
// within 2^-126 of the exact value) and rounded once to the 64-bit significand. The result is
// therefore within half a unit in the last place plus about 2^-55 of a unit: correctly rounded
// except when the exact value lies that close to a halfway point between two extended values.
// The constants and tables are worked out by the compiler from their series.
#include <array>
#include <cmath>
#include <cstdint>

#include "numeric/soft_extended.hpp"

namespace padcalc {

namespace {

using soft_detail::u128;

constexpr int width_of(u128 n) {
  const auto high = static_cast<std::uint64_t>(n >> 64);
  return high != 0 ? 64 + std::bit_width(high)
                   : static_cast<int>(std::bit_width(static_cast<std::uint64_t>(n)));
}

// sign * m * 2^scale with m's top bit set, or m == 0 for zero.
struct Wide {
  bool negative = false;
  int scale = 0;
  u128 m = 0;
};

constexpr Wide normalized(bool negative, int scale, u128 m) {
  if (m == 0)
    return {};
  const int shift = 128 - width_of(m);
  return {negative, scale - shift, m << shift};
}

constexpr Wide from_int(std::int64_t n) {
  const bool negative = n < 0;
  const std::uint64_t magnitude =
      negative ? ~static_cast<std::uint64_t>(n) + 1 : static_cast<std::uint64_t>(n);
  return normalized(negative, 0, magnitude);
}

constexpr Wide from_soft(SoftExtended x) {
  if (x.is_zero())
    return {};
  const SoftExtended::Unpacked u = SoftExtended::unpack_normalized(x);
  return {x.is_negative(), u.scale - 64, u128{u.significand} << 64};
}

constexpr SoftExtended to_soft(Wide w) {
  return SoftExtended::round_pack(w.negative, w.scale, w.m, false);
}

double to_double(Wide w) {
  const double top = static_cast<double>(static_cast<std::uint64_t>(w.m >> 64));
  return std::ldexp(w.negative ? -top : top, w.scale + 64);
}

constexpr Wide negated(Wide w) {
  w.negative = !w.negative && w.m != 0;
  return w;
}

constexpr Wide scaled(Wide w, int by) {
  if (w.m != 0)
    w.scale += by;
  return w;
}

// num / den for num < 2^64, 0 < den < 2^64.
constexpr Wide ratio(std::uint64_t num, std::uint64_t den) {
  if (num == 0)
    return {};
  const int num_shift = std::countl_zero(num);
  const int den_shift = std::countl_zero(den);
  num <<= num_shift;
  den <<= den_shift;
  const int lead = num >= den ? 63 : 64;
  const u128 numerator = u128{num} << lead;
  const u128 high = numerator / den;
  const u128 low = ((numerator % den) << 64) / den;
  return normalized(false, den_shift - num_shift - lead - 64, (high << 64) | low);
}

constexpr Wide operator*(Wide a, Wide b) {
  if (a.m == 0 || b.m == 0)
    return {};
  const auto a1 = static_cast<std::uint64_t>(a.m >> 64);
  const auto a0 = static_cast<std::uint64_t>(a.m);
  const auto b1 = static_cast<std::uint64_t>(b.m >> 64);
  const auto b0 = static_cast<std::uint64_t>(b.m);
  const u128 p00 = u128{a0} * b0;
  const u128 p01 = u128{a0} * b1;
  const u128 p10 = u128{a1} * b0;
  const u128 p11 = u128{a1} * b1;
  const u128 middle =
      (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
  u128 high = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
  int scale = a.scale + b.scale + 128;
  if ((high >> 127) == 0) {
    high = (high << 1) | ((middle >> 63) & 1);
    --scale;
  }
  return {a.negative != b.negative, scale, high};
}

constexpr Wide operator+(Wide a, Wide b) {
  if (b.m == 0)
    return a;
  if (a.m == 0)
    return b;
  if (a.scale < b.scale || (a.scale == b.scale && a.m < b.m)) {
    const Wide t = a;
    a = b;
    b = t;
  }
  const int shift = a.scale - b.scale;
  const u128 small = shift >= 128 ? 0 : b.m >> shift;
  if (a.negative == b.negative) {
    const u128 sum = a.m + small;
    if (sum < a.m)  // carried out of 128 bits
      return {a.negative, a.scale + 1, (sum >> 1) | (u128{1} << 127)};
    return {a.negative, a.scale, sum};
  }
  return normalized(a.negative, a.scale, a.m - small);
}

constexpr Wide operator-(Wide a, Wide b) {
  return a + negated(b);
}

// atanh(u) for |u| <= 1/3, from its series u + u^3/3 + u^5/5 + ...
constexpr Wide atanh_series(Wide u) {
  const Wide u2 = u * u;
  Wide term = u;
  Wide sum{};
  for (std::uint64_t k = 1; term.m != 0 && term.scale + 130 > u.scale; k += 2) {
    sum = sum + term * ratio(1, k);
    term = term * u2;
  }
  return sum;
}

// ln(num / den) for num / den near 1.
constexpr Wide log_of_ratio(std::int64_t num, std::int64_t den) {
  const bool negative = num < den;
  const Wide u = ratio(static_cast<std::uint64_t>(negative ? den - num : num - den),
                       static_cast<std::uint64_t>(num + den));
  const Wide atanh = atanh_series(negative ? negated(u) : u);
  return scaled(atanh, 1);
}

constexpr Wide kLn2 = log_of_ratio(2, 1);
constexpr Wide kLn10 = scaled(kLn2, 1) + kLn2 + log_of_ratio(5, 4);  // ln 8 + ln 1.25

// 1 / x by Newton's iteration from a double estimate: each step doubles the correct bits.
Wide reciprocal(Wide x) {
  Wide y = normalized(false, 0, 0);
  const double estimate = 1.0 / to_double(x);
  int exponent = 0;
  const double fraction = std::frexp(estimate, &exponent);
  y = normalized(estimate < 0, exponent - 64,
                 static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), 64)));
  const Wide one = from_int(1);
  for (int step = 0; step < 2; ++step)
    y = y + y * (one - x * y);
  return y;
}

// e^t for |t| <= 3/8 from its series, for the table below.
constexpr Wide exp_series(Wide t) {
  Wide term = from_int(1);
  Wide sum = term;
  for (std::uint64_t n = 1; n < 40; ++n) {
    term = term * t * ratio(1, n);
    sum = sum + term;
  }
  return sum;
}

// e^(j/32) for j = -12 ... 12.
constexpr int kExpSteps = 12;
constexpr std::array<Wide, 2 * kExpSteps + 1> kExpTable = [] {
  std::array<Wide, 2 * kExpSteps + 1> table{};
  for (int j = -kExpSteps; j <= kExpSteps; ++j)
    table[j + kExpSteps] = j == 0 ? from_int(1) : exp_series(scaled(from_int(j), -5));
  return table;
}();

// 1/n! for the series of e^s, |s| <= 1/64 + a hair: the 15th term is below 2^-130.
constexpr int kExpTerms = 14;
constexpr std::array<Wide, kExpTerms + 1> kInverseFactorial = [] {
  std::array<Wide, kExpTerms + 1> table{};
  std::uint64_t factorial = 1;
  for (int n = 0; n <= kExpTerms; ++n) {
    factorial *= n == 0 ? 1 : static_cast<std::uint64_t>(n);
    table[n] = ratio(1, factorial);
  }
  return table;
}();

// e^x as a Wide, for |x| below about 11400 (the caller keeps it there).
Wide exp_wide(Wide x) {
  constexpr double kLog2e = 1.4426950408889634;
  const double k = std::nearbyint(to_double(x) * kLog2e);
  const Wide r = x - kLn2 * from_int(static_cast<std::int64_t>(k));
  double j = std::nearbyint(to_double(r) * 32);
  j = j > kExpSteps ? kExpSteps : j < -kExpSteps ? -kExpSteps : j;
  const Wide s = r - scaled(from_int(static_cast<std::int64_t>(j)), -5);
  Wide p = kInverseFactorial[kExpTerms];
  for (int n = kExpTerms - 1; n >= 0; --n)
    p = p * s + kInverseFactorial[n];
  return scaled(kExpTable[static_cast<int>(j) + kExpSteps] * p, static_cast<int>(k));
}

// The logarithm's table: the significand m in [1/sqrt2, sqrt2) is cut into steps of 1/256, and
// each step i has a short factor r_i, about its reciprocal, with ln(r_i) to 128 bits. Then
// m * r_i - 1 is exact and below 2^-8.4 in magnitude. The two steps next to 1 have r = 1, so
// that a value near 1 gets its logarithm to full relative precision.
constexpr int kLogFirst = 181;  // floor(256 / sqrt2)
constexpr int kLogLast = 362;   // floor(256 * sqrt2)
constexpr int kFactorBits = 24;

constexpr std::int64_t log_factor(int i) {
  if (i == 255 || i == 256)
    return std::int64_t{1} << kFactorBits;
  // round(2^24 / ((i + 1/2) / 256)) = round(2^33 / (2i + 1))
  const std::int64_t den = 2 * i + 1;
  return ((std::int64_t{1} << 34) / den + 1) / 2;
}

struct LogStep {
  std::int64_t factor;  // r_i * 2^24
  Wide minus_log;       // -ln(r_i)
};

constexpr std::array<LogStep, kLogLast - kLogFirst + 1> kLogTable = [] {
  std::array<LogStep, kLogLast - kLogFirst + 1> table{};
  for (int i = kLogFirst; i <= kLogLast; ++i) {
    const std::int64_t factor = log_factor(i);
    table[i - kLogFirst] = {factor, log_of_ratio(std::int64_t{1} << kFactorBits, factor)};
  }
  return table;
}();

// 1/n for the series of ln(1 + z), |z| <= 2^-8.4: the 17th term is below 2^-136 of z.
constexpr int kLogTerms = 16;
constexpr std::array<Wide, kLogTerms + 1> kInverse = [] {
  std::array<Wide, kLogTerms + 1> table{};
  for (int n = 1; n <= kLogTerms; ++n)
    table[n] = ratio(1, static_cast<std::uint64_t>(n));
  return table;
}();

// ln x for a finite x > 0.
Wide log_wide(SoftExtended x) {
  const SoftExtended::Unpacked u = SoftExtended::unpack_normalized(x);
  constexpr std::uint64_t kSqrt2Significand = 0xb504f333f9de6484;
  // x = m * 2^e with m = significand / 2^63 in [1, 2), or / 2^64 in [1/sqrt2, 1).
  const bool halved = u.significand >= kSqrt2Significand;
  const int e = u.scale + 63 + (halved ? 1 : 0);
  const int unit_bits = (halved ? 64 : 63) + kFactorBits;
  const int i = static_cast<int>(u.significand >> (halved ? 56 : 55));
  const LogStep& step = kLogTable[i - kLogFirst];

  const u128 product = u128{u.significand} * static_cast<std::uint64_t>(step.factor);
  const u128 one = u128{1} << unit_bits;
  const Wide z = product >= one ? normalized(false, -unit_bits, product - one)
                                : normalized(true, -unit_bits, one - product);
  Wide q = kInverse[kLogTerms];
  for (int n = kLogTerms - 1; n >= 1; --n)
    q = kInverse[n] - z * q;
  const Wide log1p = z * q;
  return kLn2 * from_int(e) + step.minus_log + log1p;
}

Wide inverse_ln10() {
  static const Wide value = reciprocal(kLn10);
  return value;
}

// e^w rounded, with the range decided before the series: beyond +-11400 the result is an
// infinity or zero for certain.
SoftExtended exp_rounded(Wide w) {
  constexpr double kFarBeyond = 11400;
  const double estimate = to_double(w);
  if (estimate > kFarBeyond)
    return SoftExtended::infinity();
  if (estimate < -kFarBeyond)
    return SoftExtended{};
  return to_soft(exp_wide(w));
}

bool is_integer(SoftExtended y) {
  return floor(y) == y;
}

bool is_odd_integer(SoftExtended y) {
  if (!is_integer(y) || fabs(y) >= SoftExtended(0x1p64))
    return false;
  return (static_cast<std::uint64_t>(fabs(y)) & 1) != 0;
}

}  // namespace

SoftExtended exp(SoftExtended x) noexcept {
  if (x.is_nan())
    return x + x;
  if (x.is_inf())
    return x.is_negative() ? SoftExtended{} : x;
  return exp_rounded(from_soft(x));
}

SoftExtended log(SoftExtended x) noexcept {
  if (x.is_nan())
    return x + x;
  if (x.is_zero())
    return SoftExtended::infinity(true);
  if (x.is_negative())
    return SoftExtended::default_nan();
  if (x.is_inf())
    return x;
  return to_soft(log_wide(x));
}

SoftExtended log10(SoftExtended x) noexcept {
  if (!x.is_finite() || x.is_zero() || x.is_negative())
    return log(x);
  return to_soft(log_wide(x) * inverse_ln10());
}

SoftExtended pow(SoftExtended x, SoftExtended y) noexcept {
  const SoftExtended one = 1;
  if (y.is_zero() || x == one)
    return one;
  if (x.is_nan() || y.is_nan())
    return x + y;
  const bool odd = is_odd_integer(y);
  const bool negative_result = x.is_negative() && odd;
  if (x.is_zero()) {
    if (y.is_negative())
      return SoftExtended::infinity(negative_result);
    return negative_result ? -SoftExtended{} : SoftExtended{};
  }
  if (y.is_inf()) {
    const SoftExtended magnitude = fabs(x);
    if (magnitude == one)
      return one;
    return (magnitude > one) != y.is_negative() ? y.magnitude() : SoftExtended{};
  }
  if (x.is_inf()) {
    const SoftExtended magnitude = y.is_negative() ? SoftExtended{} : SoftExtended::infinity();
    return negative_result ? -magnitude : magnitude;
  }
  if (x.is_negative() && !is_integer(y))
    return SoftExtended::default_nan();
  const SoftExtended magnitude = exp_rounded(log_wide(fabs(x)) * from_soft(y));
  return negative_result ? -magnitude : magnitude;
}

SoftExtended floor(SoftExtended x) noexcept {
  if (!x.is_finite() || x.is_zero())
    return x;
  const SoftExtended::Unpacked u = SoftExtended::unpack_normalized(x);
  if (u.scale >= 0)
    return x;  // already an integer
  if (u.scale <= -64)
    return x.is_negative() ? SoftExtended(-1) : SoftExtended{};
  const std::uint64_t fraction_mask = (std::uint64_t{1} << -u.scale) - 1;
  const std::uint64_t whole = u.significand & ~fraction_mask;
  const SoftExtended truncated = SoftExtended::round_pack(x.is_negative(), u.scale, whole, false);
  if (x.is_negative() && (u.significand & fraction_mask) != 0)
    return truncated - 1;
  return truncated;
}

SoftExtended round(SoftExtended x) noexcept {
  if (!x.is_finite() || x.is_zero())
    return x;
  const SoftExtended magnitude = fabs(x);
  SoftExtended whole = floor(magnitude);
  if (magnitude - whole >= SoftExtended(0.5))  // the difference is exact
    whole += 1;
  return x.is_negative() ? -whole : whole;
}

}  // namespace padcalc

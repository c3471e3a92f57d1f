// The software extended type held against the x87 hardware, bit for bit: + - * / and sqrt,
// the comparisons, conversions, frexp and ldexp on millions of random and edge operands; the
// transcendental functions over their whole range with every difference from the C library
// counted and bounded to one unit of the 64th bit. Built only where the compiler's long double
// is the x87 type, whichever Extended the build uses.
#include <gtest/gtest.h>

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
#include <random>
#include <string>

#include "hardware_extended.hpp"
#include "numeric/decimal_conversion.hpp"
#include "numeric/soft_extended.hpp"

namespace padcalc {
namespace {

using testing::hardware;
using testing::image_of_hardware;
using u128 = soft_detail::u128;

// Operand count of the bit-for-bit comparisons: millions in an optimised build, fewer in the
// sanitizer build, which runs unoptimised and instrumented.
#ifdef PADCALC_SHORT_PROOFS
constexpr int kOperandPairs = 1 << 17;
#else
constexpr int kOperandPairs = 1 << 20;
#endif

SoftExtended soft(long double x) {
  return SoftExtended::from_image(image_of_hardware(x));
}

std::string describe(SoftExtended x) {
  char text[96];
  std::snprintf(text, sizeof text, "%.21Lg [%04x %016llx]", hardware(x),
                static_cast<unsigned>(x.image().sign_exponent),
                static_cast<unsigned long long>(x.image().significand));
  return text;
}

// Same bits, or both NaN (the NaN's payload is not part of the arithmetic).
bool same(SoftExtended a, long double b) {
  if (std::isnan(b))
    return a.is_nan();
  return a.image() == image_of_hardware(b);
}

// Ordinal of a finite value among all extended values of its sign: adjacent values differ by 1.
u128 ordinal(SoftExtended x) {
  const ExtendedImage image = x.image();
  const int biased = image.sign_exponent & 0x7fff;
  if (biased == 0)
    return image.significand;
  return (u128{static_cast<unsigned>(biased - 1)} << 63) + image.significand;
}

// Distance in units of the 64th bit between two finite values of the same sign, or a large
// number.
std::uint64_t ulps_apart(SoftExtended a, SoftExtended b) {
  if (a.is_nan() && b.is_nan())
    return 0;
  if (a.is_nan() || b.is_nan() || a.is_negative() != b.is_negative())
    return a == b ? 0 : ~std::uint64_t{0};
  const u128 oa = ordinal(a);
  const u128 ob = ordinal(b);
  const u128 d = oa > ob ? oa - ob : ob - oa;
  return d > 1000 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(d);
}

// Operands of every kind that the arithmetic treats differently.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  std::uint64_t bits() { return random_(); }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  SoftExtended make(bool negative, int biased, std::uint64_t significand) {
    return SoftExtended::from_image(
        {significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased)});
  }

  // A normal value with the exponent drawn from the whole range or near 1.
  SoftExtended normal(bool wide) {
    const int biased = wide ? between(1, 0x7ffe) : between(16383 - 80, 16383 + 80);
    return make(bits() & 1, biased, bits() | (std::uint64_t{1} << 63));
  }

  SoftExtended any() {
    switch (between(0, 15)) {
      case 0:
        return special();
      case 1:  // a subnormal of the extended format
        return make(bits() & 1, 0, bits() >> between(1, 63));
      case 2:  // near the stored real's smallest and largest magnitudes, 40-bit significands
        return make(bits() & 1, 16383 + (bits() & 1 ? -128 : 126) + between(-2, 2),
                    (bits() | (std::uint64_t{1} << 63)) & ~((std::uint64_t{1} << 24) - 1));
      case 3:  // near the extremes of the extended range
        return make(bits() & 1, bits() & 1 ? between(1, 70) : between(0x7ffe - 70, 0x7ffe),
                    bits() | (std::uint64_t{1} << 63));
      case 4:  // few significant bits: exact products and sums, ties
        return make(
            bits() & 1, between(16383 - 40, 16383 + 40),
            (bits() | (std::uint64_t{1} << 63)) & ~((std::uint64_t{1} << between(30, 62)) - 1));
      case 5:  // integers
        return SoftExtended(static_cast<std::int64_t>(bits()) >> between(0, 62));
      case 6:
      case 7:
        return normal(true);
      default:
        return normal(false);
    }
  }

  SoftExtended special() {
    using L = std::numeric_limits<long double>;
    const long double values[] = {
        0.0L,          -0.0L,          1.0L,           -1.0L,           L::max(),
        -L::max(),     L::min(),       -L::min(),      L::denorm_min(), -L::denorm_min(),
        L::infinity(), -L::infinity(), L::quiet_NaN(), L::epsilon(),    0x1p-128L,
        0x1p127L};
    return soft(values[between(0, std::size(values) - 1)]);
  }

  // A second operand related to the first: a neighbour (cancellation), the same value, or one
  // that makes the sum an exact tie or the product a 65-bit value.
  SoftExtended partner(SoftExtended a) {
    if (!a.is_finite() || a.is_zero())
      return any();
    const ExtendedImage image = a.image();
    switch (between(0, 7)) {
      case 0:
        return a;
      case 1:
        return -a;
      case 2: {  // a neighbour of -a: the difference of a few units
        ExtendedImage n = image;
        n.significand += static_cast<std::uint64_t>(between(-3, 3));
        n.significand |= (image.sign_exponent & 0x7fff) ? std::uint64_t{1} << 63 : 0;
        return -SoftExtended::from_image(n);
      }
      case 3: {  // half a unit of a's last place times an odd number: a tie when added
        const int biased = image.sign_exponent & 0x7fff;
        if (biased <= 64)
          return any();
        const SoftExtended odd = between(0, 7) * 2 + 1;
        return ldexp(bits() & 1 ? odd : -odd, biased - 16383 - 64 + between(-1, 0));
      }
      case 4:  // an odd 32-bit significand: 64- or 65-bit products with short a
        return make(bits() & 1, between(16383 - 40, 16383 + 40),
                    ((bits() | (std::uint64_t{1} << 63)) >> 32 << 32) | (std::uint64_t{1} << 32));
      default:
        return any();
    }
  }

 private:
  std::mt19937_64 random_;
};

struct Operation {
  const char* name;
  std::function<SoftExtended(SoftExtended, SoftExtended)> soft;
  std::function<long double(long double, long double)> hard;
};

class BitForBit : public ::testing::TestWithParam<Operation> {};

TEST_P(BitForBit, AgreesWithTheHardwareOnEveryOperand) {
  const Operation& op = GetParam();
  Operands operands(20261217);
  int failures = 0;
  for (int i = 0; i < kOperandPairs && failures < 5; ++i) {
    const SoftExtended a = operands.any();
    const SoftExtended b = i % 2 == 0 ? operands.partner(a) : operands.any();
    const SoftExtended mine = op.soft(a, b);
    const long double theirs = op.hard(hardware(a), hardware(b));
    if (!same(mine, theirs)) {
      ++failures;
      ADD_FAILURE() << op.name << "(" << describe(a) << ", " << describe(b)
                    << "): " << describe(mine) << " but the hardware gives "
                    << describe(soft(theirs));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, BitForBit,
    ::testing::Values(
        Operation{"add", [](SoftExtended a, SoftExtended b) { return a + b; },
                  [](long double a, long double b) { return a + b; }},
        Operation{"subtract", [](SoftExtended a, SoftExtended b) { return a - b; },
                  [](long double a, long double b) { return a - b; }},
        Operation{"multiply", [](SoftExtended a, SoftExtended b) { return a * b; },
                  [](long double a, long double b) { return a * b; }},
        Operation{"divide", [](SoftExtended a, SoftExtended b) { return a / b; },
                  [](long double a, long double b) { return a / b; }},
        Operation{"sqrt", [](SoftExtended a, SoftExtended) { return sqrt(a); },
                  [](long double a, long double) { return std::sqrt(a); }},
        Operation{"sqrt of a square and its neighbours",
                  [](SoftExtended a, SoftExtended b) {
                    const SoftExtended s = a * a;
                    return sqrt(b.is_negative()
                                    ? s
                                    : SoftExtended::from_image(
                                          {s.image().significand + 1, s.image().sign_exponent}));
                  },
                  [](long double a, long double b) {
                    long double s = a * a;
                    if (!std::signbit(b))
                      s = hardware(SoftExtended::from_image(
                          {soft(s).image().significand + 1, soft(s).image().sign_exponent}));
                    return std::sqrt(s);
                  }},
        Operation{"ldexp",
                  [](SoftExtended a, SoftExtended b) {
                    return ldexp(a, static_cast<int>(b.image().significand % 33000) - 16500);
                  },
                  [](long double a, long double b) {
                    return std::ldexp(
                        a, static_cast<int>(soft(b).image().significand % 33000) - 16500);
                  }},
        Operation{"floor", [](SoftExtended a, SoftExtended) { return floor(a); },
                  [](long double a, long double) { return std::floor(a); }},
        Operation{"round", [](SoftExtended a, SoftExtended) { return round(a); },
                  [](long double a, long double) { return std::round(a); }},
        Operation{"through double",
                  [](SoftExtended a, SoftExtended) { return SoftExtended(static_cast<double>(a)); },
                  [](long double a, long double) {
                    return static_cast<long double>(static_cast<double>(a));
                  }}),
    [](const ::testing::TestParamInfo<Operation>& info) {
      std::string name = info.param.name;
      for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(SoftExtendedScaling, FrexpSplitsAsTheHardwareDoes) {
  Operands operands(5);
  for (int i = 0; i < kOperandPairs / 4; ++i) {
    const SoftExtended a = operands.any();
    int mine_exponent = 0;
    int their_exponent = 0;
    const SoftExtended mine = frexp(a, &mine_exponent);
    const long double theirs = std::frexp(hardware(a), &their_exponent);
    ASSERT_TRUE(same(mine, theirs)) << describe(a);
    if (a.is_finite()) {
      ASSERT_EQ(mine_exponent, their_exponent) << describe(a);
    }
  }
}

TEST(SoftExtendedComparison, OrdersAsTheHardwareDoes) {
  Operands operands(7);
  for (int i = 0; i < kOperandPairs / 4; ++i) {
    const SoftExtended a = operands.any();
    const SoftExtended b = i % 2 == 0 ? operands.partner(a) : operands.any();
    const long double ha = hardware(a);
    const long double hb = hardware(b);
    ASSERT_EQ(a == b, ha == hb) << describe(a) << " " << describe(b);
    ASSERT_EQ(a < b, ha < hb) << describe(a) << " " << describe(b);
    ASSERT_EQ(a <= b, ha <= hb) << describe(a) << " " << describe(b);
    ASSERT_EQ(a > b, ha > hb) << describe(a) << " " << describe(b);
    ASSERT_EQ(a != b, ha != hb) << describe(a) << " " << describe(b);
  }
}

TEST(SoftExtendedConversion, IntegersAndDoublesConvertAsTheHardwareDoes) {
  Operands operands(11);
  for (int i = 0; i < kOperandPairs / 4; ++i) {
    const auto n = static_cast<std::int64_t>(operands.bits()) >> operands.between(0, 63);
    ASSERT_TRUE(same(SoftExtended(n), static_cast<long double>(n))) << n;
    const std::uint64_t u = operands.bits() >> operands.between(0, 63);
    ASSERT_TRUE(same(SoftExtended(u), static_cast<long double>(u))) << u;
    double d = 0;
    const std::uint64_t raw = operands.bits();
    std::memcpy(&d, &raw, sizeof d);
    ASSERT_TRUE(same(SoftExtended(d), static_cast<long double>(d))) << d;

    const SoftExtended x = operands.any();
    const double mine = static_cast<double>(x);
    const double theirs = static_cast<double>(hardware(x));
    ASSERT_TRUE(std::memcmp(&mine, &theirs, sizeof mine) == 0 ||
                (std::isnan(mine) && std::isnan(theirs)))
        << describe(x);
    if (x.is_finite() && fabs(x) < SoftExtended(0x1p62)) {
      ASSERT_EQ(static_cast<std::int64_t>(x), static_cast<std::int64_t>(hardware(x)))
          << describe(x);
    }
  }
}

TEST(SoftExtendedConversion, LimitsAndConstantsMatchTheHardware) {
  using S = std::numeric_limits<SoftExtended>;
  using L = std::numeric_limits<long double>;
  EXPECT_TRUE(same(S::max(), L::max()));
  EXPECT_TRUE(same(S::min(), L::min()));
  EXPECT_TRUE(same(S::lowest(), L::lowest()));
  EXPECT_TRUE(same(S::epsilon(), L::epsilon()));
  EXPECT_TRUE(same(S::denorm_min(), L::denorm_min()));
  EXPECT_TRUE(same(S::infinity(), L::infinity()));
  EXPECT_TRUE(S::quiet_NaN().is_nan());
  EXPECT_EQ(S::digits, L::digits);
  EXPECT_EQ(S::max_exponent, L::max_exponent);
  EXPECT_EQ(S::min_exponent, L::min_exponent);
  EXPECT_TRUE(same(std::numbers::pi_v<SoftExtended>, std::numbers::pi_v<long double>));
}

// The functions: every difference from the C library is counted; none may exceed one unit of
// the 64th bit.
struct FunctionCase {
  const char* name;
  SoftExtended (*soft)(SoftExtended);
  long double (*hard)(long double);
  long double low;  // arguments drawn uniformly in [low, high] and log-uniformly in magnitude
  long double high;
};

class WithinOneUnit : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(WithinOneUnit, OverTheWholeRange) {
  const FunctionCase& f = GetParam();
  std::mt19937_64 random(99);
  std::uniform_real_distribution<long double> uniform(f.low, f.high);
  const int count = kOperandPairs / 8;
  int differ = 0;
  for (int i = 0; i < count; ++i) {
    long double x = 0;
    if (i % 2 == 0) {
      x = uniform(random);
    } else {
      // log-uniform magnitude within the range, from the smallest normal up
      const long double top = std::max(std::fabs(f.low), std::fabs(f.high));
      const int top_exponent = std::ilogb(top);
      const int e = std::uniform_int_distribution<int>(-16382, top_exponent)(random);
      x = std::ldexp(1.0L + std::uniform_real_distribution<long double>(0, 1)(random), e);
      if (f.low < 0 && (random() & 1))
        x = -x;
      if (x < f.low || x > f.high)
        x = uniform(random);
    }
    const SoftExtended mine = f.soft(soft(x));
    const long double theirs = f.hard(x);
    const std::uint64_t apart = ulps_apart(mine, soft(theirs));
    ASSERT_LE(apart, 1u) << f.name << "(" << describe(soft(x)) << ") = " << describe(mine)
                         << ", the C library gives " << describe(soft(theirs));
    differ += apart != 0;
  }
  std::cout << f.name << ": " << differ << " of " << count
            << " results one unit of the 64th bit from the C library's, none further\n";
  RecordProperty("differences", differ);
}

INSTANTIATE_TEST_SUITE_P(
    Functions, WithinOneUnit,
    ::testing::Values(
        FunctionCase{"exp", [](SoftExtended x) { return exp(x); },
                     [](long double x) { return std::exp(x); }, -11400.0L, 11357.0L},
        FunctionCase{"exp_design", [](SoftExtended x) { return exp(x); },
                     [](long double x) { return std::exp(x); }, -100.0L, 100.0L},
        FunctionCase{"log", [](SoftExtended x) { return log(x); },
                     [](long double x) { return std::log(x); }, 0.0L,
                     std::numeric_limits<long double>::max()},
        FunctionCase{"log_near_one", [](SoftExtended x) { return log(x); },
                     [](long double x) { return std::log(x); }, 0.5L, 2.0L},
        FunctionCase{"log10", [](SoftExtended x) { return log10(x); },
                     [](long double x) { return std::log10(x); }, 0.0L,
                     std::numeric_limits<long double>::max()},
        FunctionCase{"log10_design", [](SoftExtended x) { return log10(x); },
                     [](long double x) { return std::log10(x); }, 1e-6L, 1e13L},
        FunctionCase{"power_of_ten", [](SoftExtended x) { return pow(SoftExtended(10), x); },
                     [](long double x) { return std::pow(10.0L, x); }, -4900.0L, 4900.0L},
        FunctionCase{"power_of_ten_design", [](SoftExtended x) { return pow(SoftExtended(10), x); },
                     [](long double x) { return std::pow(10.0L, x); }, -40.0L, 40.0L},
        FunctionCase{"square_power", [](SoftExtended x) { return pow(x, SoftExtended(2.5)); },
                     [](long double x) { return std::pow(x, 2.5L); }, 0.0L, 1e300L}),
    [](const ::testing::TestParamInfo<FunctionCase>& info) {
      return std::string(info.param.name);
    });

TEST(SoftExtendedFunctions, ExactCasesAreExact) {
  // Powers of ten: exact up to 10^27, correctly rounded below 1 (where the C library's powl is
  // sometimes a unit off: 10^-2, 10^-3).
  for (int n = -30; n <= 27; ++n) {
    const SoftExtended p = pow(SoftExtended(10), SoftExtended(n));
    EXPECT_TRUE(p == decimal_to_soft(false, "1", n)) << n;
    EXPECT_TRUE(log10(p) == SoftExtended(n) || n < 0) << n;
  }
  EXPECT_TRUE(exp(SoftExtended(0)) == SoftExtended(1));
  EXPECT_TRUE(log(SoftExtended(1)).is_zero());
  EXPECT_TRUE(log(SoftExtended(0)).is_inf());
  EXPECT_TRUE(log(SoftExtended(-1)).is_nan());
  EXPECT_TRUE(exp(-SoftExtended::infinity()).is_zero());
  EXPECT_TRUE(exp(SoftExtended(12000)).is_inf());
  EXPECT_TRUE(pow(SoftExtended(-2), SoftExtended(3)) == SoftExtended(-8));
  EXPECT_TRUE(pow(SoftExtended(-2), SoftExtended(0.5)).is_nan());
}

}  // namespace
}  // namespace padcalc

#endif

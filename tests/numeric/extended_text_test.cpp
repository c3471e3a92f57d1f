// The exact decimal conversions against the C library on the hardware type: reading (strtold)
// and the "%Le", "%Lf" and "%Lg" forms, on random values and on the halfway cases, where an
// approximate conversion goes wrong; and the extended literals against the compiler's.
#include "numeric/extended_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "hardware_extended.hpp"
#include "numeric/decimal_conversion.hpp"

namespace padcalc {
namespace {

TEST(ExtendedLiteral, IsTheNearestExtendedValue) {
  EXPECT_EQ(4.342945_ext * 1000000, 4342945);
  EXPECT_EQ(0.5_ext + 0.25_ext, 0.75_ext);
  EXPECT_EQ(0x1p-128_ext * 0x1p128_ext, 1);
  EXPECT_EQ(1e37_ext, decimal_to_extended(false, "1", 37));
  EXPECT_EQ(0.001_ext, decimal_to_extended(false, "1", -3));
}

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64

#ifdef PADCALC_SHORT_PROOFS
constexpr int kValues = 1 << 12;
#else
constexpr int kValues = 1 << 14;
#endif

using testing::hardware;

// The Extended value with the bits of a hardware value, whichever Extended the build has.
Extended extended(long double x) {
  return from_image(testing::image_of_hardware(x));
}

// The same ten bytes, a NaN's payload included.
bool same_bits(SoftExtended a, long double b) {
  long double mine = hardware(a);
  return std::memcmp(&mine, &b, 10) == 0;
}

TEST(ExtendedLiteral, TheSoftwareConversionOfLiteralsIsTheCompilers) {
  EXPECT_TRUE(same_bits(literal_to_soft("4.342945"), 4.342945L));
  EXPECT_TRUE(same_bits(literal_to_soft("767.626520929858088493347167969"),
                        767.626520929858088493347167969L));
  EXPECT_TRUE(same_bits(literal_to_soft("9999999999.99"), 9999999999.99L));
  EXPECT_TRUE(same_bits(literal_to_soft("0.00001"), 0.00001L));
  EXPECT_TRUE(same_bits(literal_to_soft("2.302585093"), 2.302585093L));
  EXPECT_TRUE(same_bits(literal_to_soft("1e-45"), 1e-45L));
  EXPECT_TRUE(same_bits(literal_to_soft("1e4932"), 1e4932L));
  EXPECT_TRUE(same_bits(literal_to_soft("3.6e-4951"), 3.6e-4951L));
  EXPECT_TRUE(same_bits(literal_to_soft("0x1p126"), 0x1p126L));
  EXPECT_TRUE(same_bits(literal_to_soft("0x1.8p-3"), 0x1.8p-3L));
  EXPECT_TRUE(same_bits(literal_to_soft("1'000.5"), 1000.5L));
  EXPECT_TRUE(same_bits(literal_to_soft("5."), 5.0L));
}

// A random finite value: the whole range, or the magnitudes padcalc meets.
long double random_value(std::mt19937_64& random, bool whole_range) {
  std::uniform_int_distribution<int> exponent(whole_range ? -16440 : -140,
                                              whole_range ? 16383 : 140);
  const long double fraction = std::uniform_real_distribution<long double>(1, 2)(random);
  const long double x = std::ldexp(fraction, exponent(random));
  return random() & 1 ? -x : x;
}

TEST(DecimalReading, EqualsStrtoldOnRandomDecimals) {
  std::mt19937_64 random(4);
  for (int i = 0; i < kValues; ++i) {
    // The decimal expansion of a value to 17 to 25 digits, or the exact midpoint between a
    // value and its neighbour, written out in full.
    const long double x = random_value(random, i % 16 == 0);
    // The value to 17 to 25 significant digits.
    char text[128];
    const int digits = 17 + static_cast<int>(random() % 9);
    std::snprintf(text, sizeof text, "%.*Le", digits, x);
    const std::string written = text;
    const std::string mantissa = written.substr(0, written.find('e'));
    const int exponent = std::atoi(written.c_str() + written.find('e') + 1);
    std::string plain;
    for (char c : mantissa)
      if (c >= '0' && c <= '9')
        plain.push_back(c);
    const bool negative = mantissa[0] == '-';
    const long double expected = std::strtold(written.c_str(), nullptr);
    const SoftExtended mine = decimal_to_soft(negative, plain, exponent - digits);
    ASSERT_TRUE(same_bits(mine, expected)) << written;
  }
}

TEST(DecimalReading, HalfwayCasesRoundToEven) {
  // x + half its unit, written exactly: the decimal expansion of a value with one more bit.
  std::mt19937_64 random(8);
  for (int i = 0; i < kValues / 4; ++i) {
    const long double x = std::fabs(random_value(random, i % 16 == 0));
    if (std::fpclassify(x) != FP_NORMAL)
      continue;
    int e = 0;
    std::frexp(x, &e);
    // The midpoint m = x + 2^(e - 65): its exact expansion is that of x plus that of the power.
    const ExactDecimal dx = exact_decimal(extended(x));
    const ExactDecimal dh = exact_decimal(extended(std::ldexp(1.0L, e - 65)));
    // Sum the two expansions as decimal strings aligned on the point.
    const int top = std::max(dx.point, dh.point);
    const int length = std::max(top - dx.point + static_cast<int>(dx.digits.size()),
                                top - dh.point + static_cast<int>(dh.digits.size()));
    std::string sum(length + 1, '0');
    int carry = 0;
    for (int k = length - 1; k >= 0; --k) {
      const int ix = k - (top - dx.point);
      const int ih = k - (top - dh.point);
      int d = carry;
      d += ix >= 0 && ix < static_cast<int>(dx.digits.size()) ? dx.digits[ix] - '0' : 0;
      d += ih >= 0 && ih < static_cast<int>(dh.digits.size()) ? dh.digits[ih] - '0' : 0;
      sum[k + 1] = static_cast<char>('0' + d % 10);
      carry = d / 10;
    }
    sum[0] = static_cast<char>('0' + carry);
    const int exponent10 = top + 1 - static_cast<int>(sum.size());
    const std::string text = "0." + sum + "e" + std::to_string(top + 1);
    const long double expected = std::strtold(text.c_str(), nullptr);
    ASSERT_TRUE(same_bits(decimal_to_soft(false, sum, exponent10), expected)) << text;
  }
}

TEST(DecimalWriting, EqualsTheCLibrarysFormsOnRandomValues) {
  std::mt19937_64 random(6);
  char text[6000];
  for (int i = 0; i < kValues; ++i) {
    const long double x = random_value(random, i % 64 == 0);
    const int precision = static_cast<int>(random() % 25);
    std::snprintf(text, sizeof text, "%.*Le", precision, x);
    ASSERT_EQ(scientific_text(extended(x), precision), text);
    std::snprintf(text, sizeof text, "%.*Lg", precision, x);
    ASSERT_EQ(general_text(extended(x), precision), text);
    if (std::fabs(x) < 1e40L) {
      std::snprintf(text, sizeof text, "%.*Lf", precision, x);
      ASSERT_EQ(fixed_text(extended(x), precision), text);
    }
  }
}

TEST(DecimalWriting, EqualsTheCLibraryOnTiesZerosAndSpecials) {
  const long double values[] = {0.5L,     1.5L,      2.5L,   0.125L,     0.0L,    -0.0L,
                                1e-5L,    1e15L,     123456, 9.5L,       99.5L,   0.000123456L,
                                INFINITY, -INFINITY, NAN,    3.6e-4951L, 1e4932L, 1e36L};
  char text[6000];
  for (const long double x : values) {
    for (int precision : {0, 1, 2, 3, 6, 18, 40}) {
      std::snprintf(text, sizeof text, "%.*Le", precision, x);
      EXPECT_EQ(scientific_text(extended(x), precision), text);
      std::snprintf(text, sizeof text, "%.*Lg", precision, x);
      EXPECT_EQ(general_text(extended(x), precision), text);
      std::snprintf(text, sizeof text, "%.*Lf", precision, x);
      EXPECT_EQ(fixed_text(extended(x), precision), text);
    }
  }
}

#endif

}  // namespace
}  // namespace padcalc

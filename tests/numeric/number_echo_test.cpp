// The number echo: exact rounding with halves away from zero, 18 significant digits, sign of a
// value that shows as zero, right alignment and the scientific form from 1e36.
#include "numeric/number_echo.hpp"

#include <gtest/gtest.h>

namespace padcalc {
namespace {

struct EchoCase {
  Extended value;  // rounded to a stored real before formatting
  int width;
  int decimals;
  const char* text;
};

class NumberEcho : public ::testing::TestWithParam<EchoCase> {};

TEST_P(NumberEcho, FormatsAsTheScreenShowsIt) {
  const EchoCase& c = GetParam();
  EXPECT_EQ(format_real(Real(c.value), c.width, c.decimals), c.text)
      << "value " << static_cast<double>(c.value) << " in " << c.width << ":" << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(
    RoundingAndSign, NumberEcho,
    ::testing::Values(EchoCase{2.5_ext, 0, 0, "3"}, EchoCase{-2.5_ext, 0, 0, "-3"},
                      EchoCase{0.125_ext, 0, 2, "0.13"}, EchoCase{-0.125_ext, 0, 2, "-0.13"},
                      EchoCase{0.375_ext, 0, 2, "0.38"}, EchoCase{-0.001_ext, 0, 2, "-0.00"},
                      EchoCase{0.001_ext, 0, 2, "0.00"}, EchoCase{0.0_ext, 0, 2, "0.00"},
                      EchoCase{12.5_ext, 2, 0, "13"}, EchoCase{-5.9e-11_ext, 2, 0, "-0"},
                      EchoCase{0.4_ext, 2, 0, " 0"}, EchoCase{99.5_ext, 2, 0, "100"},
                      EchoCase{2.675_ext, 0, 2, "2.67"},  // stored just below the half
                      EchoCase{0.999_ext, 0, 2, "1.00"}, EchoCase{-9.9999_ext, 0, 3, "-10.000"},
                      EchoCase{0.00001_ext, 12, 2, "        0.00"}));

INSTANTIATE_TEST_SUITE_P(
    WidthsOfTheScreen, NumberEcho,
    ::testing::Values(EchoCase{10.0_ext, 9, 3, "   10.000"}, EchoCase{0.001_ext, 9, 3, "    0.001"},
                      EchoCase{80.0_ext, 9, 3, "   80.000"}, EchoCase{1.0_ext, 9, 1, "      1.0"},
                      EchoCase{1e12_ext, 9, 1, "1000000000000.0"},
                      EchoCase{9999999999.99_ext, 13, 2, "9999999999.98"},
                      EchoCase{577.13_ext, 12, 2, "      577.13"},
                      EchoCase{-60.61_ext, 12, 2, "      -60.61"},
                      EchoCase{16.62554_ext, 7, 3, " 16.626"}, EchoCase{0.0_ext, 7, 3, "  0.000"}));

INSTANTIATE_TEST_SUITE_P(
    EighteenSignificantDigits, NumberEcho,
    ::testing::Values(
        // 2^56 = 72057594037927936 (17 digits) is written whole.
        EchoCase{0x1p56_ext, 0, 0, "72057594037927936"},
        // 2^59 = 576460752303423488 (18 digits) is written whole.
        EchoCase{0x1p59_ext, 0, 2, "576460752303423488.00"},
        // 2^63 = 9223372036854775808 (19 digits): the 19th digit 8 rounds the 18th up.
        EchoCase{0x1p63_ext, 0, 1, "9223372036854775810.0"},
        // 2^66 = 73786976294838206464 (20 digits): 18 digits, then zeros.
        EchoCase{0x1p66_ext, 0, 0, "73786976294838206500"},
        // 2^70 = 1180591620717411303424 (22 digits).
        EchoCase{0x1p70_ext, 0, 0, "1180591620717411300000"},
        // Decimals beyond the 18th significant digit are written as 0 as well.
        EchoCase{123.456_ext, 0, 18, "123.456000000005588000"},
        // More than 18 decimals count as 18.
        EchoCase{0.5_ext, 0, 25, "0.500000000000000000"},
        // Below 1 all 18 decimals are significant digits or leading zeros.
        EchoCase{0.001_ext, 0, 18, "0.000999999999999446"}));

INSTANTIATE_TEST_SUITE_P(
    StoredLargeValues, NumberEcho,
    ::testing::Values(
        // The largest stored real, (2 - 2^-39) * 2^126 = 170141183460314489226776631181521715200.
        EchoCase{Real::max(), 9, 1, " 1.70141183460314489E+0038"},
        EchoCase{-Real::max(), 0, 0, "-1.70141183460314489E+0038"},
        // The stored real nearest 1e36 lies below it: 36 integer digits, fixed form.
        EchoCase{1e36_ext, 0, 0, "999999999999966543000000000000000000"},
        EchoCase{9.99e35_ext, 0, 0, "998999999999426187000000000000000000"}));

struct ExtendedEchoCase {
  Extended value;  // formatted as it is, without storing
  int width;
  int decimals;
  const char* text;
};

class ExtendedEcho : public ::testing::TestWithParam<ExtendedEchoCase> {};

TEST_P(ExtendedEcho, ScientificFormFrom1e36) {
  const ExtendedEchoCase& c = GetParam();
  EXPECT_EQ(format_real(c.value, c.width, c.decimals), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExtendedEcho,
    ::testing::Values(ExtendedEchoCase{1e36_ext, 0, 2, " 1.00000000000000000E+0036"},
                      ExtendedEchoCase{-1e36_ext, 0, 2, "-1.00000000000000000E+0036"},
                      ExtendedEchoCase{1e36_ext, 30, 0, "     1.00000000000000000E+0036"},
                      // 999999999999999999.6e18 rounds to 18 digits as 10^36: scientific.
                      ExtendedEchoCase{9.999999999999999996e35_ext, 0, 0,
                                       " 1.00000000000000000E+0036"},
                      ExtendedEchoCase{2.5e40_ext, 0, 0, " 2.50000000000000000E+0040"},
                      ExtendedEchoCase{1e4000_ext, 0, 0, " 1.00000000000000000E+4000"}));

}  // namespace
}  // namespace padcalc

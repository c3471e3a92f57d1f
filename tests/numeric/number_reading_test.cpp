// Number reading: the accepted forms, the failures, the 64-character run limit and the range.
#include "numeric/number_reading.hpp"

#include <gtest/gtest.h>

#include <string>

namespace padcalc {
namespace {

struct ReadCase {
  const char* text;
  Extended value;
};

class ReadsANumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsANumber, ConvertsInExtendedPrecision) {
  const auto result = parse_number(GetParam().text);
  ASSERT_TRUE(result.has_value()) << GetParam().text;
  EXPECT_EQ(*result, GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    AcceptedForms, ReadsANumber,
    ::testing::Values(ReadCase{"50", 50}, ReadCase{"+47", 47}, ReadCase{"-3", -3},
                      ReadCase{"0.5", 0.5_ext}, ReadCase{".5", 0.5_ext}, ReadCase{"5.", 5},
                      ReadCase{".", 0}, ReadCase{"-.", 0}, ReadCase{"2.2E3", 2200},
                      ReadCase{"2.2E+3", 2200}, ReadCase{"2.2e3", 2200}, ReadCase{"1e-2", 0.01_ext},
                      ReadCase{"1E-40", 1e-40_ext}, ReadCase{"0.001", 0.001_ext},
                      ReadCase{"9999999999.99", 9999999999.99_ext}, ReadCase{"1E12", 1e12_ext},
                      ReadCase{"1E39", 1e39_ext}, ReadCase{"1e3", 1000}, ReadCase{"007", 7},
                      ReadCase{"1e4932", 1e4932_ext},
                      ReadCase{"1e-4998", 0},  // below the extended range: reads as 0
                      ReadCase{"1.5e0", 1.5_ext}));

class RejectsARun : public ::testing::TestWithParam<const char*> {};

TEST_P(RejectsARun, IsNotANumber) {
  EXPECT_FALSE(parse_number(GetParam()).has_value());
}

INSTANTIATE_TEST_SUITE_P(Failures, RejectsARun,
                         ::testing::Values("1,5", "12abc", "12x", "1e", "e5", "E5", "-", "+",
                                           "1.2.3", "..", "1e4999", "1e5000", "1e99999999999",
                                           "1e+", "1e-", "abc", "", "--5", "5-", "1e5.0", "0x10",
                                           "inf", "nan", "1e4933", "2e4932", "1e4998"));

// The exponent's limit is 4998 either way and holds whatever the mantissa: an exponent of larger
// magnitude fails even where the number would be 0, or where it would lie inside the extended
// range (a mantissa of 1 and 50 zeros: 1e-4949, 1e-4950). At the limit the number reads by its
// value: 1e-4998 lies below the extended range and reads as 0, 1e-4948 is a subnormal.
constexpr const char* kInRangeAtTheLimit =
    "100000000000000000000000000000000000000000000000000E-4998";
constexpr const char* kInRangeBeyondTheLimit =
    "100000000000000000000000000000000000000000000000000E-4999";
constexpr const char* kInRangeFarBeyondTheLimit =
    "100000000000000000000000000000000000000000000000000E-5000";

INSTANTIATE_TEST_SUITE_P(ExponentLimit, ReadsANumber,
                         ::testing::Values(ReadCase{"1E-4998", 0}, ReadCase{"-1e-4998", 0},
                                           ReadCase{"0e4998", 0}, ReadCase{"0E-4998", 0},
                                           ReadCase{".e4998", 0}, ReadCase{"1e-04998", 0},
                                           ReadCase{kInRangeAtTheLimit, 1e-4948_ext}));

INSTANTIATE_TEST_SUITE_P(ExponentLimit, RejectsARun,
                         ::testing::Values("1E-4999", "1e-4999", "-1E-4999", "0E-4999", "0e4999",
                                           ".E-4999", "1E+4999", "1e-04999", "1E-5000",
                                           "1E-99999999999", kInRangeBeyondTheLimit,
                                           kInRangeFarBeyondTheLimit));

TEST(NumberReadingRun, OnlyTheFirst64CharactersCount) {
  const std::string ones(64, '1');
  const auto whole = parse_number(ones);
  ASSERT_TRUE(whole.has_value());
  // Characters after the 64th are dropped, junk included.
  EXPECT_EQ(parse_number(ones + "999"), whole);
  EXPECT_EQ(parse_number(ones + "abc"), whole);
  // An exponent beyond the 64th character never takes part.
  EXPECT_EQ(parse_number(ones + "e10"), whole);
  // Junk inside the first 64 still fails.
  EXPECT_FALSE(parse_number(std::string(63, '1') + "x").has_value());
}

TEST(NumberReadingRun, FailureIndicationIs106) {
  EXPECT_EQ(kInvalidNumericFormat, 106);
}

}  // namespace
}  // namespace padcalc

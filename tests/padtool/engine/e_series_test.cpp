// The standard value tables, their neighbours across decades, and parts-list labels.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "padtool/parts/e_series.hpp"
#include "padtool/parts/standard_value.hpp"

namespace padtool {
namespace {

// The six series from coarsest to finest; the sizes test pairs this array index by index with its
// own list of sizes, so the two must stay in the same order.
constexpr ESeries kAll[] = {ESeries::kE6,  ESeries::kE12, ESeries::kE24,
                            ESeries::kE48, ESeries::kE96, ESeries::kE192};

TEST(ESeriesTables, SizesOrderAndDigits) {
  const int sizes[] = {6, 12, 24, 48, 96, 192};
  for (int s = 0; s < 6; ++s) {
    const auto decade = e_series_decade(kAll[s]);
    ASSERT_EQ(static_cast<int>(decade.size()), sizes[s]) << e_series_name(kAll[s]);
    // A two-digit series starts its decade at 10 and a three-digit one at 100, so every value must
    // lie in [low, 10 * low).
    const int low = e_series_digits(kAll[s]) == 2 ? 10 : 100;
    EXPECT_EQ(decade.front(), low);
    EXPECT_LT(decade.back(), 10 * low);
    // Strictly ascending values, together with the upper bound above, mean a decade repeats no
    // value and never reaches the next decade's first one.
    for (std::size_t i = 1; i < decade.size(); ++i)
      EXPECT_LT(decade[i - 1], decade[i]);
  }
}

TEST(ESeriesTables, EachCoarserSeriesTakesEveryOtherValueOfTheFinerOne) {
  // The pairs skip E24 and E48, so this test asserts nothing between those two series.
  const std::pair<ESeries, ESeries> pairs[] = {{ESeries::kE6, ESeries::kE12},
                                               {ESeries::kE12, ESeries::kE24},
                                               {ESeries::kE48, ESeries::kE96},
                                               {ESeries::kE96, ESeries::kE192}};
  for (const auto& [coarse, fine] : pairs) {
    const auto c = e_series_decade(coarse);
    const auto f = e_series_decade(fine);
    // For example, with E6 and E12 the assertion checks that c[1] equals f[2].
    for (std::size_t i = 0; i < c.size(); ++i)
      EXPECT_EQ(c[i], f[2 * i]) << e_series_name(coarse) << " index " << i;
  }
}

// Where the published tables leave the rounded powers of ten: only at the known places. A typo
// in a table would show up here as one more deviation.
TEST(ESeriesTables, DifferFromRoundedPowersOfTenExactlyWhereThePublishedTablesDo) {
  // For index i of an n-value decade the rounded ideal value is scale * 10^(i/n); every index
  // where the table holds something else is collected. For example, E24 index 10 gives 10 * 2.61,
  // which rounds to 26, while the table holds 27.
  auto deviations = [](ESeries series) {
    const auto decade = e_series_decade(series);
    const double n = static_cast<double>(decade.size());
    const double scale = e_series_digits(series) == 2 ? 10.0 : 100.0;
    std::set<int> out;
    for (std::size_t i = 0; i < decade.size(); ++i)
      if (decade[i] != std::lround(scale * std::pow(10.0, static_cast<double>(i) / n)))
        out.insert(static_cast<int>(i));
    return out;
  };
  EXPECT_EQ(deviations(ESeries::kE24), (std::set<int>{10, 11, 12, 13, 14, 15, 16, 22}));
  EXPECT_EQ(e_series_decade(ESeries::kE24)[10], 27);  // 10^(10/24) rounds to 2.6
  EXPECT_EQ(e_series_decade(ESeries::kE24)[22], 82);  // 10^(22/24) rounds to 8.3
  EXPECT_EQ(deviations(ESeries::kE192), (std::set<int>{185}));
  EXPECT_EQ(e_series_decade(ESeries::kE192)[185], 920);  // 10^(185/192) rounds to 9.19
  EXPECT_TRUE(deviations(ESeries::kE96).empty());
  EXPECT_TRUE(deviations(ESeries::kE48).empty());
}

TEST(ESeriesTables, NamesInEitherCase) {
  EXPECT_EQ(e_series_from_name("E24"), ESeries::kE24);
  EXPECT_EQ(e_series_from_name("e192"), ESeries::kE192);
  EXPECT_EQ(e_series_name(ESeries::kE96), "E96");
  // Only an exact series name is accepted, whatever the letter case: a trailing space, a missing
  // prefix, a missing count, an unknown count or an extra digit each yield no value.
  for (const char* bad : {"", "E", "E25", "E2", "24", "E24 ", "E1920"})
    EXPECT_FALSE(e_series_from_name(bad).has_value()) << bad;
}

struct NeighbourCase {
  ESeries series;
  Extended wanted;
  // The number of values expected on each side of the wanted resistance; the labels list all of
  // them in ascending order.
  int per_side;
  std::vector<const char*> labels;
};

class Neighbours : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(Neighbours, AreTheNearestValuesOnEachSideAcrossDecades) {
  const NeighbourCase& c = GetParam();
  const auto values = neighbouring_values(c.series, c.wanted, c.per_side);
  ASSERT_EQ(values.size(), c.labels.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(values[i].label(), c.labels[i]) << "position " << i;
    if (i > 0) {
      EXPECT_LT(values[i - 1].ohms(), values[i].ohms());
    }
  }
  // A value equal to the wanted one counts on the lower side. For example, E96 at exactly 1000
  // ohms gives "1.00k" as the last value below and "1.02k" as the first above.
  EXPECT_LE(values[c.per_side - 1].ohms(), c.wanted);
  EXPECT_GT(values[c.per_side].ohms(), c.wanted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Neighbours,
    ::testing::Values(
        NeighbourCase{ESeries::kE24, 35.14_ext, 3, {"27", "30", "33", "36", "39", "43"}},
        NeighbourCase{ESeries::kE24, 9.5_ext, 2, {"8.2", "9.1", "10", "11"}},
        NeighbourCase{ESeries::kE96, 1000.0_ext, 1, {"1.00k", "1.02k"}},  // an exact value
        NeighbourCase{ESeries::kE96, 999.9_ext, 1, {"976", "1.00k"}},
        NeighbourCase{ESeries::kE6, 0.05_ext, 1, {"0.047", "0.068"}},
        NeighbourCase{ESeries::kE12, 2.5e9_ext, 1, {"2.2G", "2.7G"}},
        NeighbourCase{ESeries::kE192, 9.195_ext, 1, {"9.09", "9.20"}},
        NeighbourCase{ESeries::kE48, 868588.96_ext, 2, {"825k", "866k", "909k", "953k"}}));

TEST(StandardValues, LabelsAndOhms) {
  struct Case {
    StandardValue value;
    const char* label;
    Extended ohms;
  };
  // Each value is {significand, exponent} with ohms = significand * 10^exponent; for example,
  // {105, 1} is 1050. The label keeps the significand's digit count, so {10, 2} reads "1.0k" and
  // {10, -3} reads "0.010".
  const Case cases[] = {
      {{47, -1}, "4.7", 4.7_ext},    {{105, 1}, "1.05k", 1050.0_ext},
      {{10, 2}, "1.0k", 1000.0_ext}, {{22, 5}, "2.2M", 2.2e6_ext},
      {{100, -3}, "0.100", 0.1_ext}, {{475, -1}, "47.5", 47.5_ext},
      {{10, -3}, "0.010", 0.01_ext}, {{470, 0}, "470", 470.0_ext},
      {{33, 9}, "33G", 33e9_ext},    {{68, 11}, "6.8T", 6.8e12_ext},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.label(), c.label);
    // The tolerance is relative, 1e-15 of the expected resistance, so large and small values are
    // held to the same precision.
    EXPECT_NEAR(static_cast<double>(c.value.ohms()), static_cast<double>(c.ohms),
                1e-15 * static_cast<double>(c.ohms))
        << c.label;
  }
}

}  // namespace
}  // namespace padtool

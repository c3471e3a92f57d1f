// The number forms of padtool's own figures, the limits its messages quote, and one-line texts.
#include <gtest/gtest.h>

#include "padtool/text/number_text.hpp"
#include "padtool/text/one_line.hpp"

namespace padtool {
namespace {

TEST(NumberText, EngineeringSignedAndShortForms) {
  const std::pair<long double, const char*> cases[] = {
      {0.51949385L, "519.5 mW"}, {1.0L, "1.000 W"},
      {2.5e-7L, "250.0 nW"},     {0.0L, "0 W"},
      {999.96L, "1.000 kW"},     {0.0999996L, "100.0 mW"},
      {-0.002L, "-2.000 mW"},    {12345.0L, "12.35 kW"},
      {3e-13L, "0.300 pW"}};
  for (const auto& [value, text] : cases)
    EXPECT_EQ(engineering(value, "W"), text) << text;
  EXPECT_EQ(signed_fixed(-0.0134L, 3), "-0.013");
  EXPECT_EQ(signed_fixed(0.2L, 3), "+0.200");
  // A figure that rounds to zero has no sign, either way.
  EXPECT_EQ(signed_fixed(0.0L, 3), "0.000");
  EXPECT_EQ(signed_fixed(-0.0004L, 3), "0.000");
  EXPECT_EQ(signed_fixed(0.0004L, 3), "0.000");
  EXPECT_EQ(short_number(0.5L), "0.5");
  EXPECT_EQ(short_number(10000.0L), "10000");
}

TEST(NumberText, LimitsAsMessagesQuoteThem) {
  const std::pair<long double, const char*> cases[] = {
      {0.001L, "0.001"}, {80.0L, "80"}, {1.0L, "1"},   {0.00001L, "0.00001"},
      {1e12L, "1e12"},   {1e9L, "1e9"}, {50.0L, "50"}, {2500000.0L, "2500000"}};
  for (const auto& [value, text] : cases)
    EXPECT_EQ(limit_text(value), text) << text;
}

TEST(OneLine, LineBreaksBecomeBlanksAndTrailingBlanksGo) {
  EXPECT_EQ(one_line("a\nb\r\nc\n"), "a b  c");
  EXPECT_EQ(one_line("plain"), "plain");
  EXPECT_EQ(one_line(""), "");
}

}  // namespace
}  // namespace padtool

// Reading padtool's arguments: the accepted forms, and one-line errors with status 2.
#include <gtest/gtest.h>

#include <algorithm>

#include "padtool/engine/quantity_parsing.hpp"
#include "padtool_run.hpp"

namespace padtool {
namespace {

using padtool_test::run;

TEST(QuantityReading, LossForms) {
  const auto fixed = read_loss("20");
  ASSERT_TRUE(fixed && std::holds_alternative<FixedLoss>(*fixed));
  EXPECT_EQ(std::get<FixedLoss>(*fixed).db, 20.0_ext);
  EXPECT_TRUE(std::holds_alternative<MinimumLoss>(*read_loss("min")));
  const auto sweep = read_loss("10:20:0.5");
  ASSERT_TRUE(sweep && std::holds_alternative<LossSweep>(*sweep));
  EXPECT_EQ(std::get<LossSweep>(*sweep).from_db, 10.0_ext);
  EXPECT_EQ(std::get<LossSweep>(*sweep).to_db, 20.0_ext);
  EXPECT_EQ(std::get<LossSweep>(*sweep).step_db, 0.5_ext);
  for (const char* bad : {"", "x", "10:20", "10:20:1:2", "10::1", ":20:1", "1,5", "20 ", "minimum"})
    EXPECT_FALSE(read_loss(bad).has_value()) << "'" << bad << "'";
}

TEST(QuantityReading, PowerUnits) {
  const std::pair<const char*, Extended> good[] = {
      {"0.5", 0.5_ext},    {"0.5W", 0.5_ext},  {"2w", 2.0_ext},     {"500mW", 0.5_ext},
      {"250mw", 0.25_ext}, {"30dBm", 1.0_ext}, {"0dbm", 0.001_ext}, {"-10DBM", 0.0001_ext}};
  for (const auto& [text, watts] : good) {
    const auto value = read_power_watts(text);
    ASSERT_TRUE(value.has_value()) << text;
    EXPECT_NEAR(static_cast<double>(*value), static_cast<double>(watts), 1e-12) << text;
  }
  for (const char* bad : {"", "W", "mW", "dBm", "1 W", "1kW", "250MW", "1dB", "x1W"})
    EXPECT_FALSE(read_power_watts(bad).has_value()) << bad;
}

TEST(QuantityReading, ValuesAndTheCalculatorsNumberForm) {
  const auto v = read_values("25,26,2.2E3", 3);
  ASSERT_TRUE(v.has_value());
  ASSERT_EQ(v->size(), 3u);
  EXPECT_EQ((*v)[0], 25.0_ext);
  EXPECT_EQ((*v)[2], 2200.0_ext);
  for (const char* bad : {"1,2", "1,2,3,4", "1,,3", "1,2,", "a,b,c", "1;2;3", ""})
    EXPECT_FALSE(read_values(bad, 3).has_value()) << bad;
  EXPECT_EQ(read_values("1,2,3,4", 4)->size(), 4u);
  EXPECT_EQ(read_values("7", 1)->front(), 7.0_ext);
  EXPECT_EQ(read_number(".5"), 0.5_ext);
  EXPECT_FALSE(read_number("12abc").has_value());
  EXPECT_FALSE(read_number(std::string(65, '1')).has_value());
}

struct BadCall {
  std::vector<std::string> args;
  const char* mentions;  // a word the error line must contain
};

class BadArguments : public ::testing::TestWithParam<BadCall> {};

TEST_P(BadArguments, GiveOneLineAndStatusTwo) {
  const auto outcome = run(GetParam().args);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_TRUE(outcome.out.empty()) << outcome.out;
  EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
  EXPECT_EQ(outcome.err.rfind("padtool: ", 0), 0u) << outcome.err;
  EXPECT_NE(outcome.err.find(GetParam().mentions), std::string::npos) << outcome.err;
}

const std::vector<std::string> kDesign{"design", "--source", "50", "--load", "600"};

std::vector<std::string> design_with(std::vector<std::string> more) {
  std::vector<std::string> args = kDesign;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadArguments,
    ::testing::Values(
        BadCall{{}, "subcommand"}, BadCall{{"frobnicate"}, "frobnicate"},
        BadCall{{"design", "--source", "50", "--load", "600"}, "--loss"},
        BadCall{design_with({"--loss", "20", "--bogus"}), "--bogus"},
        BadCall{{"design", "--source", "0.5", "--load", "600", "--loss", "20"}, "--source"},
        BadCall{{"design", "--source", "50", "--load", "abc", "--loss", "20"}, "--load"},
        BadCall{{"design", "--source", "50", "--load", "2e12", "--loss", "20"}, "--load"},
        BadCall{design_with({"--loss", "90"}), "--loss"},
        BadCall{design_with({"--loss", "0.0009"}), "--loss"},
        BadCall{design_with({"--loss", "20:10:1"}), "--loss"},
        BadCall{design_with({"--loss", "10:20:0"}), "--loss"},
        BadCall{design_with({"--loss", "10:20:0.0001"}), "--loss"},
        BadCall{design_with({"--loss", "10:20:1", "--spice", "x.cir"}), "--spice"},
        BadCall{design_with({"--loss", "20", "--series", "E25"}), "--series"},
        BadCall{design_with({"--loss", "20", "--format", "xml"}), "--format"},
        BadCall{design_with({"--loss", "20", "--pad", "q"}), "--pad"},
        BadCall{design_with({"--loss", "20", "--power", "0"}), "--power"},
        BadCall{design_with({"--loss", "20", "--power", "1kW"}), "--power"},
        BadCall{design_with({"--loss", "20", "--rating", "-1"}), "--rating"},
        BadCall{design_with({"--loss", "20", "--tolerance", "0"}), "--tolerance"},
        BadCall{design_with({"--loss", "20", "--tolerance", "60"}), "--tolerance"},
        BadCall{design_with({"--loss", "20", "--tolerance", "1", "--trials", "0"}), "--trials"},
        BadCall{design_with({"--loss", "20", "--trials", "-5"}), "--trials"},
        BadCall{design_with({"--loss", "20", "--seed", "x"}), "--seed"},
        BadCall{{"analyse", "--source", "50", "--load", "50"}, "--t"},
        BadCall{{"analyse", "--source", "50", "--load", "50", "--t", "1,2,3", "--pi", "1,2,3"},
                "--pi"},
        BadCall{{"analyse", "--source", "50", "--load", "50", "--t", "1,2"}, "--t"},
        BadCall{{"analyse", "--source", "50", "--load", "50", "--t", "1,0,3"}, "R2"},
        BadCall{{"analyse", "--source", "50", "--load", "50", "--pi", "-1,2,3"}, "RA"},
        BadCall{{"analyse", "--source", "50", "--load", "50", "--t", "1,2,3", "--series", "E6"},
                "--series"},
        // The other topologies, legs and splitters.
        BadCall{design_with({"--loss", "10", "--pad", "bridged-t"}), "bridged-T"},
        BadCall{design_with({"--loss", "10", "--pad", "t,,pi"}), "--pad"},
        BadCall{design_with({"--loss", "10", "--pad", "l", "--match", "middle"}), "--match"},
        BadCall{design_with({"--loss", "10", "--series", "E24", "--legs", "3"}), "--legs"},
        BadCall{design_with({"--loss", "10", "--legs", "2"}), "--series"},
        BadCall{{"analyse", "--source", "50", "--load", "50", "--h", "1,2,3"}, "--h"},
        BadCall{{"splitter", "--impedance", "50", "--ways", "1"}, "--ways"},
        BadCall{{"splitter", "--impedance", "50", "--ways", "17"}, "--ways"},
        BadCall{{"splitter", "--impedance", "0.5", "--ways", "2"}, "--impedance"},
        BadCall{{"splitter", "--ways", "2"}, "--impedance"},
        BadCall{{"splitter", "--impedance", "50", "--ways", "2", "--legs", "2"}, "--series"}));

TEST(Help, ListsTheCommandsAndExitsWithZero) {
  const auto top = run({"--help"});
  EXPECT_EQ(top.status, 0);
  EXPECT_NE(top.out.find("design"), std::string::npos);
  EXPECT_NE(top.out.find("analyse"), std::string::npos);
  const auto design = run({"design", "--help"});
  EXPECT_EQ(design.status, 0);
  for (const char* option : {"--source", "--load", "--loss", "--series", "--power", "--rating",
                             "--tolerance", "--trials", "--seed", "--spice", "--format"})
    EXPECT_NE(design.out.find(option), std::string::npos) << option;
  EXPECT_TRUE(design.err.empty());
}

}  // namespace
}  // namespace padtool

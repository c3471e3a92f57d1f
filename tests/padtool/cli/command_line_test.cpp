// Reading padtool's arguments: the accepted forms, and one-line errors with status 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "padtool/request/quantity_parsing.hpp"
#include "padtool_run.hpp"

namespace padtool {
namespace {

using padtool_test::run;

// read_loss gives an optional holding one of three forms: a fixed dB figure, the word "min", or a
// FROM:TO:STEP sweep.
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
  // A sweep needs exactly three non-empty fields. Only the exact word "min" is accepted, with no
  // decimal comma, and no trailing space or other character is allowed.
  for (const char* bad : {"", "x", "10:20", "10:20:1:2", "10::1", ":20:1", "1,5", "20 ", "minimum"})
    EXPECT_FALSE(read_loss(bad).has_value()) << "'" << bad << "'";
}

// A plain number is in watts, and the units W, mW and dBm are accepted. dBm converts as 10^((dBm -
// 30) / 10) W: 30 dBm gives 1 W, 0 dBm gives 1 mW, and -10 dBm gives 0.1 mW, that is 0.0001 W.
TEST(QuantityReading, PowerUnits) {
  const std::pair<const char*, Extended> good[] = {
      {"0.5", 0.5_ext},    {"0.5W", 0.5_ext},  {"2w", 2.0_ext},     {"500mW", 0.5_ext},
      {"250mw", 0.25_ext}, {"30dBm", 1.0_ext}, {"0dbm", 0.001_ext}, {"-10DBM", 0.0001_ext}};
  for (const auto& [text, watts] : good) {
    const auto value = read_power_watts(text);
    ASSERT_TRUE(value.has_value()) << text;
    // The check uses an absolute tolerance of 1e-12 rather than equality, since dBm goes through a
    // power of ten and "500mW" through a division, so neither need come out exact.
    EXPECT_NEAR(static_cast<double>(*value), static_cast<double>(watts), 1e-12) << text;
  }
  // A level whose watts overflow is no power, never an infinite one.
  for (const char* bad : {"", "W", "mW", "dBm", "1 W", "1kW", "250MW", "1dB", "x1W", "2e7dBm"})
    EXPECT_FALSE(read_power_watts(bad).has_value()) << bad;
}

// read_values requires exactly the given count of comma-separated numbers. One too few or too
// many, an empty field, a trailing comma, or another separator is refused.
TEST(QuantityReading, ValuesAndTheCalculatorsNumberForm) {
  const auto v = read_values("25,26,2.2E3", 3);
  ASSERT_TRUE(v.has_value());
  ASSERT_EQ(v->size(), 3u);
  EXPECT_EQ((*v)[0], 25.0_ext);
  EXPECT_EQ((*v)[2], 2200.0_ext);
  for (const char* bad : {"1,2", "1,2,3,4", "1,,3", "1,2,", "a,b,c", "1;2;3", ""})
    EXPECT_FALSE(read_values(bad, 3).has_value()) << bad;
  // With a count of 1, a single number with no comma is accepted.
  EXPECT_EQ(read_values("1,2,3,4", 4)->size(), 4u);
  EXPECT_EQ(read_values("7", 1)->front(), 7.0_ext);
  // read_number accepts a leading decimal point but refuses any trailing characters.
  EXPECT_EQ(read_number(".5"), 0.5_ext);
  EXPECT_FALSE(read_number("12abc").has_value());
  // A run of 65 digits is refused.
  EXPECT_FALSE(read_number(std::string(65, '1')).has_value());
}

// The message is compared with the whole of stderr, apart from the "padtool: " prefix and the
// final newline, so any change to a wording must be made here as well.
struct BadCall {
  std::vector<std::string> args;
  const char* message;  // the whole error line, after "padtool: "
};

class BadArguments : public ::testing::TestWithParam<BadCall> {};

// Every bad call must give status 2, print nothing on stdout, and write exactly one line on
// stderr.
TEST_P(BadArguments, GiveOneLineAndStatusTwo) {
  const auto outcome = run(GetParam().args);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_TRUE(outcome.out.empty()) << outcome.out;
  EXPECT_EQ(outcome.err, "padtool: " + std::string(GetParam().message) + "\n");
}

// --loss is left out on purpose. The third case runs exactly these arguments to get the "--loss is
// required" error, and every other design case adds its own --loss through design_with.
const std::vector<std::string> kDesign{"design", "--source", "50", "--load", "600"};

// Works on a copy of kDesign, so the cases never change the shared vector.
std::vector<std::string> design_with(std::vector<std::string> more) {
  std::vector<std::string> args = kDesign;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Some worked limits. The sweep 10:20:0.0001 has (20 - 10) / 0.0001 = 100000 steps, above the
// 10001 allowed. --seed takes any unsigned 64-bit value, from 0 to 18446744073709551615. The
// bridged-t error prints the two resistances with one decimal, 50.0 and 600.0, although they were
// given as 50 and 600. In "t,,pi" the empty middle name is reported as ''. "1kk", "k", "1e" and
// "1k5k" are refused as resistances, while "1k5" is accepted as 1500.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadArguments,
    ::testing::Values(
        BadCall{{}, "A subcommand is required (see padtool --help)"},
        BadCall{{"frobnicate"},
                "unknown command 'frobnicate': use design, analyse, splitter, step, diagnose or "
                "batch"},
        BadCall{{"design", "--source", "50", "--load", "600"},
                "--loss is required (see padtool --help)"},
        BadCall{design_with({"--loss", "20", "--bogus"}), "unknown option --bogus"},
        BadCall{{"design", "--source", "0.5", "--load", "600", "--loss", "20"},
                "--source: 0.5 is below the smallest value, 1 ohm"},
        BadCall{{"design", "--source", "50", "--load", "abc", "--loss", "20"},
                "--load: 'abc' is not a resistance (ohm, R, k, M, G: 50, 50R, 2.2k, 1k5, 4M7)"},
        BadCall{{"design", "--source", "50", "--load", "2e12", "--loss", "20"},
                "--load: 2e12 is above the largest value, 1e12 ohm"},
        BadCall{design_with({"--loss", "90"}), "--loss: 90 dB lies outside 0.001 to 80 dB"},
        BadCall{design_with({"--loss", "0.0009"}), "--loss: 0.0009 dB lies outside 0.001 to 80 dB"},
        BadCall{design_with({"--loss", "20:10:1"}),
                "--loss: a sweep FROM:TO:STEP needs FROM <= TO and STEP > 0"},
        BadCall{design_with({"--loss", "10:20:0"}),
                "--loss: a sweep FROM:TO:STEP needs FROM <= TO and STEP > 0"},
        BadCall{design_with({"--loss", "10:20:0.0001"}),
                "--loss: the sweep 10:20:0.0001 has more than 10001 steps"},
        BadCall{design_with({"--loss", "10:20:1", "--spice", "x.cir"}),
                "--spice: a netlist needs one attenuation, not a sweep"},
        BadCall{design_with({"--loss", "20", "--series", "E25"}),
                "--series: 'E25' is none of E6, E12, E24, E48, E96, E192"},
        BadCall{design_with({"--loss", "20", "--format", "xml"}),
                "--format: 'xml' is none of table, json, csv"},
        BadCall{design_with({"--loss", "20", "--pad", "q"}),
                "--pad: 'q' is none of t, pi, bridged-t, h, o, l, all"},
        BadCall{design_with({"--loss", "20", "--power", "0"}), "--power: 0 must be above 0 W"},
        BadCall{design_with({"--loss", "20", "--power", "1kW"}),
                "--power: '1kW' is not a power (watts, mW or dBm)"},
        BadCall{design_with({"--loss", "20", "--rating", "-1"}), "--rating: -1 must be above 0 W"},
        BadCall{design_with({"--loss", "20", "--tolerance", "0"}),
                "--tolerance: 0 % must be above 0 %"},
        BadCall{design_with({"--loss", "20", "--tolerance", "60"}),
                "--tolerance: 60 % lies above 50 %"},
        BadCall{design_with({"--loss", "20", "--tolerance", "1", "--trials", "0"}),
                "--trials: '0' is not a whole number from 1 to 1000000"},
        BadCall{design_with({"--loss", "20", "--trials", "-5"}),
                "--trials: '-5' is not a whole number from 1 to 1000000"},
        BadCall{design_with({"--loss", "20", "--seed", "x"}),
                "--seed: 'x' is not a whole number from 0 to 18446744073709551615"},
        BadCall{
            {"analyse", "--source", "50", "--load", "50"},
            "analyse needs exactly one of --t R1,R2,R3, --pi RA,RB,RC, --bridged-t R1,R2,R3,R4, "
            "--h R1p,R1n,R2p,R2n,R3, --o RA,RB,RCp,RCn, --l Rs,Rp and --l-load Rs,Rp"},
        BadCall{
            {"analyse", "--source", "50", "--load", "50", "--t", "1,2,3", "--pi", "1,2,3"},
            "analyse needs exactly one of --t R1,R2,R3, --pi RA,RB,RC, --bridged-t R1,R2,R3,R4, "
            "--h R1p,R1n,R2p,R2n,R3, --o RA,RB,RCp,RCn, --l Rs,Rp and --l-load Rs,Rp"},
        BadCall{{"analyse", "--source", "50", "--load", "50", "--t", "1,2"},
                "--t: '1,2' is not three resistances separated by commas"},
        BadCall{{"analyse", "--source", "50", "--load", "50", "--t", "1,0,3"},
                "--t: R2 lies outside 0.00001 to 1e12 ohm"},
        BadCall{{"analyse", "--source", "50", "--load", "50", "--pi", "-1,2,3"},
                "--pi: RA lies outside 0.00001 to 1e12 ohm"},
        BadCall{{"analyse", "--source", "50", "--load", "50", "--t", "1,2,3", "--series", "E6"},
                "analyse takes no --series"},
        // The other topologies, legs and splitters.
        BadCall{design_with({"--loss", "10", "--pad", "bridged-t"}),
                "--pad bridged-t: the bridged-T pad needs equal source and load resistances, not "
                "50.0 and 600.0 ohm"},
        BadCall{design_with({"--loss", "10", "--pad", "t,,pi"}),
                "--pad: '' is none of t, pi, bridged-t, h, o, l, all"},
        BadCall{design_with({"--loss", "10", "--pad", "l", "--match", "middle"}),
                "--match: 'middle' is neither source nor load"},
        BadCall{design_with({"--loss", "10", "--series", "E24", "--legs", "3"}),
                "--legs: '3' is neither 1 nor 2"},
        BadCall{design_with({"--loss", "10", "--legs", "2"}),
                "--legs 2: two parts a resistor need --series to choose them from"},
        BadCall{{"analyse", "--source", "50", "--load", "50", "--h", "1,2,3"},
                "--h: '1,2,3' is not five resistances separated by commas"},
        BadCall{{"splitter", "--impedance", "50", "--ways", "1"},
                "--ways: '1' is not a whole number from 2 to 16"},
        BadCall{{"splitter", "--impedance", "50", "--ways", "17"},
                "--ways: '17' is not a whole number from 2 to 16"},
        BadCall{{"splitter", "--impedance", "0.5", "--ways", "2"},
                "--impedance: 0.5 is below the smallest value, 1 ohm"},
        BadCall{{"splitter", "--ways", "2"}, "--impedance is required (see padtool --help)"},
        BadCall{{"splitter", "--impedance", "50", "--ways", "2", "--legs", "2"},
                "--legs 2: two parts a resistor need --series to choose them from"},
        // Preferences, limits, the check and the Monte Carlo's distribution.
        BadCall{design_with({"--loss", "20", "--series", "E24", "--prefer", "cost"}),
                "--prefer: 'cost' is none of loss, balanced or match"},
        BadCall{design_with({"--loss", "20", "--prefer", "match"}),
                "--prefer match: a preference needs --series to choose from"},
        BadCall{design_with({"--loss", "20", "--min-return-loss", "0"}),
                "--min-return-loss: 0 must be above 0 dB"},
        BadCall{design_with({"--loss", "20", "--min-return-loss", "101dB"}),
                "--min-return-loss: 101dB lies above 100 dB"},
        BadCall{design_with({"--loss", "20", "--min-return-loss", "high"}),
                "--min-return-loss: 'high' is not in dB"},
        BadCall{design_with({"--loss", "20", "--tolerance", "1", "--distribution", "gauss"}),
                "--distribution: 'gauss' is neither uniform nor normal"},
        BadCall{design_with({"--loss", "20", "--distribution", "normal"}),
                "--distribution normal needs --tolerance PCT to draw within"},
        BadCall{design_with({"--loss", "20", "--power", "2e9"}), "--power: 2e9 lies above 1e9 W"},
        // The heat at the working temperature.
        BadCall{design_with({"--loss", "20", "--package", "0603", "--ambient", "85", "--derating",
                             "155:155"}),
                "--derating: the knee, 155 \u00b0C, must lie below the maximum, 155 \u00b0C"},
        BadCall{design_with({"--loss", "20", "--package", "0603", "--ambient", "85", "--derating",
                             "70"}),
                "--derating: '70' is not KNEE:MAX (\u00b0C: 70:155)"},
        BadCall{design_with({"--loss", "20", "--package", "0603", "--ambient", "155C"}),
                "--ambient: 155 \u00b0C is not below the derating's maximum, 155 \u00b0C, where no "
                "part may take any power"},
        BadCall{design_with({"--loss", "20", "--package", "0603", "--ambient", "100", "--derating",
                             "50:90"}),
                "--ambient: 100 \u00b0C is not below the derating's maximum, 90 \u00b0C, where no "
                "part may take any power"},
        BadCall{design_with({"--loss", "20", "--package", "0603", "--ambient", "warm"}),
                "--ambient: 'warm' is not a temperature (\u00b0C: 85, 85C)"},
        BadCall{design_with({"--loss", "20", "--package", "0603", "--ambient", "-300"}),
                "--ambient: -300 lies outside -273.15 to 1000 \u00b0C"},
        BadCall{
            design_with({"--loss", "20", "--package", "0603", "--ambient", "85", "--duty", "0"}),
            "--duty: 0 % must be above 0 % and at most 100 %"},
        BadCall{design_with({"--loss", "20", "--package", "0603", "--ambient", "85", "--duty",
                             "100.5%"}),
                "--duty: 100.5 % must be above 0 % and at most 100 %"},
        BadCall{
            design_with({"--loss", "20", "--package", "0603", "--ambient", "85", "--rth", "-1K/W"}),
            "--rth: -1 K/W must not be negative"},
        BadCall{design_with({"--loss", "20", "--package", "0603", "--duty", "50"}),
                "--duty needs the ambient temperature: --ambient TEMP"},
        BadCall{design_with({"--loss", "20", "--package", "0603", "--reverse"}),
                "--reverse needs the ambient temperature: --ambient TEMP"},
        BadCall{design_with({"--loss", "20", "--ambient", "85"}),
                "--ambient needs the parts' rating to derate: --rating POWER or --package"},
        // Numbers as engineers write them, and what they must not be.
        BadCall{{"design", "--source", "1kk", "--load", "600", "--loss", "20"},
                "--source: '1kk' is not a resistance (ohm, R, k, M, G: 50, 50R, 2.2k, 1k5, 4M7)"},
        BadCall{{"design", "--source", "k", "--load", "600", "--loss", "20"},
                "--source: 'k' is not a resistance (ohm, R, k, M, G: 50, 50R, 2.2k, 1k5, 4M7)"},
        BadCall{{"design", "--source", "1e", "--load", "600", "--loss", "20"},
                "--source: '1e' is not a resistance (ohm, R, k, M, G: 50, 50R, 2.2k, 1k5, 4M7)"},
        BadCall{design_with({"--loss", "10dBm"}),
                "--loss: '10dBm' is neither dB, 'min' nor FROM:TO:STEP"},
        BadCall{{"analyse", "--source", "50", "--load", "50", "--t", "27,1k5k,36"},
                "--t: '27,1k5k,36' is not three resistances separated by commas"}));

// Help goes to stdout with status 0 and leaves stderr empty. The design help must name each of
// these options.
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

// Numbers as engineers write them give the very run of the plain numbers.
TEST(EngineersNumbers, GiveTheSameRunAsPlainNumbers) {
  // The frequencies here are written in plain hertz, 1 MHz to 2 GHz, for comparison with the
  // written forms below.
  const auto plain = run({"design", "--source", "50", "--load", "1500", "--loss", "20", "--pad",
                          "t", "--series", "E24", "--freq", "1000000:2000000000", "--points", "3"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  // 50R is 50, 1k5 is 1500, 20dB is 20, and "1 MHz:2Ghz" is 1e6:2e9 Hz; a space before the unit
  // and a lowercase "hz" are both accepted. The whole output must match byte for byte.
  const auto written = run({"design", "--source", "50R", "--load", "1k5", "--loss", "20dB", "--pad",
                            "t", "--series", "E24", "--freq", "1 MHz:2Ghz", "--points", "3"});
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, plain.out);
  // 50ohm and 0.05k are both 50 ohm, and 27R is 27 ohm, so this must print exactly what the plain
  // analyse prints.
  const auto given = run({"analyse", "--source", "50ohm", "--load", "0.05k", "--t", "27R,27,36"});
  EXPECT_EQ(given.out, run({"analyse", "--source", "50", "--load", "50", "--t", "27,27,36"}).out);
}

// The 50-ohm 10 dB T pad in E24: balanced by default (27/27/36, both ports alike), and the
// other preferences as asked.
TEST(Preference, ChoosesTheSymmetricPadByDefault) {
  // The ideal 50-ohm 10 dB T has K = 10^(10/20) = 3.162. R1 = R2 = 50·(K - 1)/(K + 1) = 25.97, and
  // R3 = 2·50·K/(K² - 1) = 35.14. E24 then gives 27, 27 and 36.
  const std::vector<std::string> pad{"design", "--source", "50", "--load",   "50", "--loss",
                                     "10",     "--pad",    "t",  "--series", "E24"};
  const auto balanced = run(pad);
  EXPECT_NE(balanced.out.find("R1    25.97    52%   27"), std::string::npos) << balanced.out;
  EXPECT_NE(balanced.out.find("R2    25.97     5%   27"), std::string::npos) << balanced.out;
  EXPECT_NE(balanced.out.find("R3    35.14    33%   36"), std::string::npos) << balanced.out;
  // With 27/27/36 into 50 ohm: (27 + 50) ∥ 36 = 24.53, and adding 27 gives 51.53 ohm. The
  // reflection is 1.53 / 101.53 = 0.0151, which is a return loss of about 36.4 dB.
  EXPECT_NE(balanced.out.find("input port  51.53 ohm, return loss 36.43 dB"), std::string::npos);
  std::vector<std::string> loss = pad;
  loss.insert(loss.end(), {"--prefer", "loss"});
  // With --prefer loss, the E24 choice must hit the loss itself, 10.000 dB, with no error shown.
  EXPECT_NE(run(loss).out.find("with E24 values 10.000 dB (error 0.000 dB)"), std::string::npos);
}

// --check: status 1 and a line naming each failure and its remedy; status 0 when all passes.
TEST(Check, FailsWithStatusOneAndNamesWhatWouldPass) {
  // Without --series the parts keep their exact values. Each call below adds its own options after
  // --check.
  const std::vector<std::string> pad{"design", "--source", "50",    "--load", "50",
                                     "--loss", "10",       "--pad", "t",      "--check"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = pad;
    args.insert(args.end(), more.begin(), more.end());
    return run(args);
  };
  // At 1 W into a 50-ohm input the current is √(1/50) = 0.1414 A, so R1 takes 0.02 × 25.97 = 519.5
  // mW. The current splits into R3 as 0.1414 × 75.97 / 111.11 = 0.0967 A, giving 328.6 mW. A
  // failed check goes to stdout, with status 1 and an empty stderr.
  const auto over = with({"--power", "1W", "--rating", "0.25W"});
  EXPECT_EQ(over.status, 1);
  EXPECT_TRUE(over.err.empty()) << over.err;
  EXPECT_NE(over.out.find("check failed: R1 takes 519.5 mW, over the 250.0 mW rating: a 2512 "
                          "part would pass\n"),
            std::string::npos)
      << over.out;
  // Two equal parts in series or in parallel each take half the power. For R3 that is 164.3 mW,
  // under 250 mW, but for R1 it would be 259.8 mW, still over. So the leg remedy appears only on
  // R3's line.
  EXPECT_NE(over.out.find("check failed: R3 takes 328.6 mW, over the 250.0 mW rating: a 2512 "
                          "part would pass, as would a leg of two parts of the rating in series "
                          "or in parallel\n"),
            std::string::npos)
      << over.out;
  // At 0.1 W, R1 takes 51.9 mW, well under the 250 mW rating, so the check passes with status 0.
  const auto passes = with({"--power", "0.1W", "--rating", "0.25W"});
  EXPECT_EQ(passes.status, 0);
  EXPECT_NE(passes.out.find("  check: passed\n"), std::string::npos);
  // A 90 dB floor on return loss fails with E6 values, and the status is 1.
  EXPECT_EQ(with({"--series", "E6", "--min-return-loss", "90"}).status, 1);
  // A resistive pad that matches 50 to 600 ohm loses at least 20·log10(√12 + √11) ≈ 16.6 dB. A 3
  // dB request therefore fails the check, which the JSON reports as "passed": false.
  const auto below = run({"design", "--source", "50", "--load", "600", "--loss", "3", "--pad", "t",
                          "--check", "--format", "json"});
  EXPECT_EQ(below.status, 1);
  EXPECT_NE(below.out.find("\"passed\": false"), std::string::npos) << below.out;
  EXPECT_EQ(run({"design", "--source", "50", "--load", "50", "--loss", "10", "--pad", "t"}).status,
            0);  // without --check, the same pads exit 0
}

// Words on numbers: a perfect match, the parts of a sweep, a zero without a sign.
TEST(Words, PerfectMatchesAndTheLabelOfGivenParasitics) {
  // Ideal parts between 50-ohm ends give exactly 50 ohm, which prints as a "perfect" return loss
  // and a VSWR of 1.000. The given L of 0.5 nH is printed in pH as 500.0 pH, and the C that was
  // not given as 0 F.
  const auto table = run({"design", "--source", "50", "--load", "50", "--loss", "10", "--pad", "t",
                          "--freq", "1MHz:1GHz", "--points", "3", "--parasitics", "L=0.5nH"});
  EXPECT_NE(table.out.find("input port  50.00 ohm, return loss perfect, VSWR 1.000"),
            std::string::npos)
      << table.out;
  EXPECT_NE(table.out.find("parts with the given parasitics (L 500.0 pH, C 0 F)"),
            std::string::npos)
      << table.out;
  // Once parasitics are given, the "ideal parts" label must not appear.
  EXPECT_EQ(table.out.find("ideal parts"), std::string::npos);
  // No figure in the table may show a minus sign on a zero.
  for (const char* signed_zero : {" -0.00 ", " -0.000 ", " -0% "})
    EXPECT_EQ(table.out.find(signed_zero), std::string::npos) << signed_zero;
  // In JSON a perfect match has no dB figure: return_loss_db is null, and a separate note says
  // why.
  const auto json = run({"design", "--source", "50", "--load", "50", "--loss", "10", "--pad", "t",
                         "--format", "json"});
  EXPECT_NE(json.out.find("\"return_loss_db\": null,\n"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"return_loss_db_note\": \"null: a perfect match, above 100 dB"),
            std::string::npos);
  // Under --distribution normal the report must state how the tolerance maps to sigma and the
  // truncation.
  const auto normal = run({"design", "--source", "50", "--load", "50", "--loss", "10", "--pad", "t",
                           "--tolerance", "1", "--distribution", "normal", "--trials", "500"});
  EXPECT_NE(normal.out.find("normal with the tolerance at 3 sigma, truncated there"),
            std::string::npos)
      << normal.out;
  EXPECT_NE(normal.out.find("rise above its high corner between them"), std::string::npos);
}

// Every option each command's help lists, run: an example of it (with what it needs beside it)
// must succeed, so no listed option is dead, refused or crashes. An option the help lists
// without an example here fails the test until one is added.
struct OptionExample {
  // An option found in a help text, with the arguments that make it runnable.
  const char* option;
  std::vector<std::string> args;  // added to the command's own required arguments
};

// The options the help lists: each line of its options begins with the option ("  --source
// OHMS ...", "  -h,--help ...").
std::vector<std::string> help_options(const std::string& help) {
  // Only lines whose first non-space character is '-' are read, and each gives the first "--" name
  // on that line. "  -h,--help" gives "--help", which is dropped. A name runs over letters, digits
  // and '-', so "--touchstone-version N" gives "--touchstone-version".
  std::vector<std::string> options;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line[start] != '-')
      continue;
    const std::size_t at = line.find("--", start);
    std::size_t end = at + 2;
    while (end < line.size() &&
           (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '-'))
      ++end;
    const std::string option = line.substr(at, end - at);
    if (option != "--help")
      options.push_back(option);
  }
  return options;
}

// Each command's own help lists the options to try. Each option runs as its command's required
// arguments plus that option's example, and must exit 0 with something on stdout and nothing on
// stderr.
TEST(Help, EveryListedOptionRuns) {
  const std::string dir = ::testing::TempDir();
  // Shared by every option that only works over a frequency sweep.
  const std::vector<std::string> sweep{"--freq", "1MHz:1GHz", "--points", "5"};
  // Works on a copy of a and returns it with b appended, so neither the commands nor the examples
  // change.
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // An empty example means the command's own required arguments already give the option. Files are
  // written in gtest's temporary directory, so nothing is left in the working tree.
  const std::vector<OptionExample> examples{
      {"--source", {}},
      {"--load", {}},
      {"--loss", {}},
      {"--impedance", {}},
      {"--ways", {}},
      {"--series", {"--series", "E24"}},
      {"--legs", {"--series", "E24", "--legs", "2"}},
      {"--prefer", {"--series", "E24", "--prefer", "match"}},
      {"--pad", {"--pad", "all"}},
      {"--match", {"--match", "load"}},
      {"--optimise",
       {"--series", "E24", "--package", "0402,0603", "--freq", "10MHz:1GHz", "--points", "11",
        "--optimise", "band"}},
      {"--optimize",
       {"--series", "E24", "--package", "0402,0603", "--freq", "10MHz:1GHz", "--points", "11",
        "--optimize", "band"}},
      {"--compensate",
       {"--series", "E24", "--package", "0805", "--freq", "10MHz:1GHz", "--points", "11",
        "--optimise", "band", "--compensate"}},
      {"--format", {"--format", "csv"}},
      {"--power", {"--power", "27dBm"}},
      {"--rating", {"--rating", "1W"}},
      {"--tolerance", {"--tolerance", "1", "--trials", "200"}},
      {"--distribution", {"--tolerance", "1", "--trials", "200", "--distribution", "normal"}},
      {"--min-return-loss", {"--min-return-loss", "10dB"}},
      {"--check", {"--check"}},
      {"--ambient", {"--package", "0603", "--ambient", "85"}},
      {"--derating", {"--package", "0603", "--ambient", "85C", "--derating", "70:125"}},
      {"--rth", {"--rating", "1W", "--ambient", "85", "--rth", "60K/W"}},
      {"--duty", {"--package", "1206", "--power", "1W", "--ambient", "85", "--duty", "10%"}},
      {"--reverse", {"--package", "0603", "--power", "10dBm", "--ambient", "85", "--reverse"}},
      {"--trials", {"--tolerance", "1", "--trials", "200"}},
      {"--seed", {"--tolerance", "1", "--trials", "200", "--seed", "7"}},
      {"--spice", {"--spice", dir + "/help_example.cir"}},
      {"--freq", sweep},
      {"--points", sweep},
      {"--linear", with(sweep, {"--linear"})},
      {"--package", with(sweep, {"--package", "0603"})},
      {"--parasitics", with(sweep, {"--parasitics", "L=0.5nH"})},
      {"--flatness", with(sweep, {"--flatness", "0.2dB"})},
      {"--return-loss-limit", with(sweep, {"--return-loss-limit", "15"})},
      {"--touchstone", with(sweep, {"--touchstone", dir + "/help_example.s2p"})},
      {"--touchstone-version",
       with(sweep, {"--touchstone", dir + "/help_example.s2p", "--touchstone-version", "2"})},
      {"--reference", with(sweep, {"--touchstone", dir + "/help_example.s2p",
                                   "--touchstone-version", "1", "--reference", "75"})},
      {"--plot", with(sweep, {"--plot", dir + "/help_example.svg"})},
  };
  // A linear search by exact name. The returned pointer points into examples, so it is only valid
  // while examples exists.
  auto example = [&](const std::string& option) -> const OptionExample* {
    for (const OptionExample& e : examples)
      if (option == e.option)
        return &e;
    return nullptr;
  };
  // analyse is given no network here: each of its runs gets one added below, since analyse needs
  // exactly one.
  const std::vector<std::vector<std::string>> commands{
      {"design", "--source", "50", "--load", "50", "--loss", "10"},
      {"splitter", "--impedance", "50", "--ways", "3"},
      {"analyse", "--source", "50", "--load", "50"}};
  for (const std::vector<std::string>& command : commands) {
    const auto help = run({command.front(), "--help"});
    ASSERT_EQ(help.status, 0);
    for (const std::string& option : help_options(help.out)) {
      std::vector<std::string> args = command;
      // An option with an example runs with that example. For analyse the T network 27,27,36 is
      // added too, so the run has the one network it needs.
      if (const OptionExample* e = example(option)) {
        args = with(args, e->args);
        if (command.front() == "analyse")
          args = with(args, {"--t", "27,27,36"});
      } else if (command.front() == "analyse") {
        // A network option: as many values as the help's list of its parts names.
        const std::size_t at = help.out.find(option + " ") + option.size() + 1;
        const std::string names = help.out.substr(at, help.out.find_first_of(" \n", at) - at);
        std::string values = "27";
        for (const char c : names)
          if (c == ',')
            values += ",27";
        args = with(args, {option, values});
      } else {
        // The failure names the command and the option, so a new option in a help text fails here
        // until an example is added.
        ADD_FAILURE() << command.front() << " lists " << option << " with no example here";
        continue;
      }
      // A Touchstone file's extension names its ports: a splitter of three ways has four.
      if (command.front() == "splitter")
        std::replace(args.begin(), args.end(), dir + "/help_example.s2p",
                     dir + "/help_example.s4p");
      // Each option runs as a separate process, one after another.
      const auto outcome = run(args);
      EXPECT_EQ(outcome.status, 0) << command.front() << " " << option << ": " << outcome.err;
      EXPECT_TRUE(outcome.err.empty()) << option << ": " << outcome.err;
      EXPECT_FALSE(outcome.out.empty()) << option;
    }
  }
}

}  // namespace
}  // namespace padtool

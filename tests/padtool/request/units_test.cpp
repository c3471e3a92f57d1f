// Reading quantities with units, the --parasitics text, the package table and the frequency
// grid of a sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "padtool/request/frequency_range_text.hpp"
#include "padtool/request/parasitics_text.hpp"
#include "padtool/request/unit_quantity.hpp"
#include "padtool/rf/chip_package.hpp"
#include "padtool/rf/frequency_grid.hpp"
#include "padtool/rf/part_parasitics.hpp"

namespace padtool {
namespace {

struct QuantityCase {
  const char* text;
  QuantityKind kind;
  Extended value;
};

TEST(UnitQuantity, EveryUnitAndTheBareNumber) {
  using K = QuantityKind;
  // Rows cover prefixed units and bare numbers read in the kind's base unit. They also cover any
  // case and a space before the unit for frequencies and decibels. Resistances include the
  // parts-list style where the multiplier or R stands for the decimal point, so "4M7" is 4.7e6
  // ohms and "0R1" is 0.1 ohms.
  const QuantityCase cases[] = {
      {"1H", K::kInductance, 1.0_ext},
      {"2.5mH", K::kInductance, 2.5e-3_ext},
      {"10uH", K::kInductance, 1e-5_ext},
      {"0.5nH", K::kInductance, 5e-10_ext},
      {"750pH", K::kInductance, 7.5e-10_ext},
      {"1e-9", K::kInductance, 1e-9_ext},
      {"1F", K::kCapacitance, 1.0_ext},
      {"2.2nF", K::kCapacitance, 2.2e-9_ext},
      {".05pF", K::kCapacitance, 5e-14_ext},
      {"50fF", K::kCapacitance, 5e-14_ext},
      {"100Hz", K::kFrequency, 100.0_ext},
      {"10kHz", K::kFrequency, 1e4_ext},
      {"1MHz", K::kFrequency, 1e6_ext},
      {"6GHz", K::kFrequency, 6e9_ext},
      {"2.4E3MHz", K::kFrequency, 2.4e9_ext},
      {"-1nH", K::kInductance, -1e-9_ext},
      // Frequencies and levels in any case, and a space before the unit.
      {"1Mhz", K::kFrequency, 1e6_ext},
      {"1 MHz", K::kFrequency, 1e6_ext},
      {"1mhz", K::kFrequency, 1e6_ext},
      {"2.5 ghz", K::kFrequency, 2.5e9_ext},
      {"10dB", K::kDecibels, 10.0_ext},
      {"10 db", K::kDecibels, 10.0_ext},
      {"0.5DB", K::kDecibels, 0.5_ext},
      {"1 nH", K::kInductance, 1e-9_ext},
      // Resistances as parts lists and schematics write them.
      {"50", K::kResistance, 50.0_ext},
      {"1k", K::kResistance, 1e3_ext},
      {"1K", K::kResistance, 1e3_ext},
      {"1k5", K::kResistance, 1.5e3_ext},
      {"2.2k", K::kResistance, 2.2e3_ext},
      {"4M7", K::kResistance, 4.7e6_ext},
      {"4R7", K::kResistance, 4.7_ext},
      {"0R1", K::kResistance, 0.1_ext},
      {"50R", K::kResistance, 50.0_ext},
      {"50ohm", K::kResistance, 50.0_ext},
      {"50 Ohms", K::kResistance, 50.0_ext},
      {"4.7 kohm", K::kResistance, 4.7e3_ext},
      {"1G", K::kResistance, 1e9_ext},
      {"75\u03a9", K::kResistance, 75.0_ext},
      {"2.2E3", K::kResistance, 2.2e3_ext},
      {"10k0", K::kResistance, 1e4_ext},
      {"85C", K::kTemperature, 85.0_ext},
      {"85 \u00b0C", K::kTemperature, 85.0_ext},
      {"-40c", K::kTemperature, -40.0_ext},
      {"440K/W", K::kThermalResistance, 440.0_ext},
      {"55 k/w", K::kThermalResistance, 55.0_ext},
      {"12.5%", K::kPercent, 12.5_ext},
  };
  for (const auto& c : cases) {
    // has_value is asserted before the dereference below, so a refused text fails on its own row
    // instead of reading an empty optional.
    const auto value = read_quantity(c.text, c.kind);
    ASSERT_TRUE(value.has_value()) << c.text;
    // The ratio to the expected value is held to 1 within 1e-15, a relative tolerance, so rows
    // from 5e-14 F to 6e9 Hz are checked to the same number of digits; no row expects zero, which
    // would make the ratio undefined.
    EXPECT_NEAR(static_cast<double>(*value / c.value), 1.0, 1e-15) << c.text;
  }
}

TEST(UnitQuantity, RefusesWrongUnitsAndMultipliers) {
  using K = QuantityKind;
  // Each text must be refused for its kind: empty text, a unit with no number, a unit of another
  // kind, an unknown prefix, the wrong case where case matters ("1nh"), spaces at either end, and
  // malformed numbers.
  const std::pair<const char*, QuantityKind> bad[] = {
      {"", K::kFrequency},
      {"MHz", K::kFrequency},
      {"1THz", K::kFrequency},
      {"1nF", K::kInductance},
      {"1nH", K::kCapacitance},
      {"1uF", K::kCapacitance},
      {"1n", K::kInductance},
      {"1nh", K::kInductance},
      {"1e", K::kFrequency},
      {"1.2.3GHz", K::kFrequency},
      {"1GHz ", K::kFrequency},
      {" 1GHz", K::kFrequency},
      {"1dBm", K::kDecibels},
      {"dB", K::kDecibels},
      {"1 d B", K::kDecibels},
      // Resistances: a multiplier alone, twice, or beside a decimal point or an exponent.
      {"1kk", K::kResistance},
      {"k", K::kResistance},
      {"1e", K::kResistance},
      {"1k5k", K::kResistance},
      {"1.5k5", K::kResistance},
      {"1m", K::kResistance},
      {"R", K::kResistance},
      {"ohm", K::kResistance},
      {"50Rohm", K::kResistance},
      {"1 k5", K::kResistance},
      {"1k 5", K::kResistance},
      {"50 ", K::kResistance},
      {"1e3k5", K::kResistance},
      {"k5", K::kResistance},
      {"1kHz", K::kResistance},
      // Temperatures in degrees Celsius only; a thermal resistance in K/W.
      {"85F", K::kTemperature},
      {"85K", K::kTemperature},
      {"\u00b0C", K::kTemperature},
      {"85CC", K::kTemperature},
      {"440K", K::kThermalResistance},
      {"440W/K", K::kThermalResistance},
      {"10%%", K::kPercent},
      // A number near the top of the range times its unit overflows: no quantity, never inf.
      {"1e4932GHz", K::kFrequency},
      {"1e4932G", K::kResistance},
      {"1e4932k5", K::kResistance},
  };
  // The text is quoted in the failure message so that leading or trailing spaces show.
  for (const auto& [text, kind] : bad)
    EXPECT_FALSE(read_quantity(text, kind).has_value()) << "'" << text << "'";
  // Prefixed units are listed from the base unit down for inductance and capacitance, and up for
  // frequency; the resistance list adds examples after the colon.
  EXPECT_EQ(unit_symbols(K::kInductance), "H, mH, uH, nH, pH");
  EXPECT_EQ(unit_symbols(K::kCapacitance), "F, nF, pF, fF");
  EXPECT_EQ(unit_symbols(K::kFrequency), "Hz, kHz, MHz, GHz");
  EXPECT_EQ(unit_symbols(K::kResistance), "ohm, R, k, M, G: 50, 50R, 2.2k, 1k5, 4M7");
}

TEST(ParasiticsText, KeysInEitherOrderAndAlone) {
  // The text is comma-separated KEY=quantity pairs, with L read as an inductance and C as a
  // capacitance.
  const auto both = read_parasitics("L=0.5nH,C=0.05pF");
  ASSERT_TRUE(both.has_value());
  EXPECT_NEAR(static_cast<double>(*both->series_henry), 0.5e-9, 1e-24);
  EXPECT_NEAR(static_cast<double>(*both->parallel_farad), 0.05e-12, 1e-27);
  const auto swapped = read_parasitics("C=50fF,L=500pH");
  ASSERT_TRUE(swapped.has_value());
  // Equality is demanded, not closeness: 500 pH and 0.5 nH must reach the same Extended value.
  EXPECT_EQ(*swapped->series_henry, *both->series_henry);

  // A key left out keeps what the package gave.
  const auto only_c = read_parasitics("C=0.1pF");
  ASSERT_TRUE(only_c.has_value());
  // applied_to lays the given keys over the package's figures: L keeps the package's 1 nH while C
  // becomes 0.1 pF.
  const Parasitics applied = only_c->applied_to({1e-9_ext, 5e-14_ext});
  EXPECT_EQ(applied.series_henry, 1e-9_ext);
  EXPECT_EQ(applied.parallel_farad, 0.1_ext * 1e-12_ext);

  // Refused: missing or empty values, stray commas, a repeated key, an unknown key, a unit of the
  // wrong kind for its key, another separator, spaces around '=', and a merged key.
  for (const char* bad : {"", "L", "L=", "L=1nH,", ",C=1pF", "L=1nH,L=2nH", "R=5", "L=1pF",
                          "L=1nH;C=1pF", "L=1nH,C=1pF,C=2pF", "L = 1nH", "LC=1"})
    EXPECT_FALSE(read_parasitics(bad).has_value()) << "'" << bad << "'";
}

TEST(ChipPackages, TableGrowsWithSizeAndCarriesTheUsualRatings) {
  // Sizes are listed smallest first so the loop can compare each package with the one before it.
  const std::pair<const char*, Extended> ratings[] = {{"0201", 0.05_ext}, {"0402", 0.0625_ext},
                                                      {"0603", 0.1_ext},  {"0805", 0.125_ext},
                                                      {"1206", 0.25_ext}, {"2512", 1.0_ext}};
  // Null on the first pass, so the ordering checks start at the second package.
  const ChipPackage* previous = nullptr;
  for (const auto& [name, watts] : ratings) {
    const ChipPackage* package = find_chip_package(name);
    ASSERT_NE(package, nullptr) << name;
    ASSERT_TRUE(package->rating_watts.has_value()) << name;
    EXPECT_EQ(*package->rating_watts, watts) << name;
    // Typical figures: a few tenths of a nH to over one, hundredths to a tenth of a pF.
    EXPECT_GE(package->typical.series_henry, 0.2e-9_ext) << name;
    EXPECT_LE(package->typical.series_henry, 2e-9_ext) << name;
    EXPECT_GE(package->typical.parallel_farad, 0.01e-12_ext) << name;
    EXPECT_LE(package->typical.parallel_farad, 0.15e-12_ext) << name;
    if (previous) {
      // Series inductance must strictly grow with size while parallel capacitance may stay level,
      // hence GT against GE.
      EXPECT_GT(package->typical.series_henry, previous->typical.series_henry) << name;
      EXPECT_GE(package->typical.parallel_farad, previous->typical.parallel_farad) << name;
    }
    previous = package;
  }
  const ChipPackage* ideal = find_chip_package("ideal");
  ASSERT_NE(ideal, nullptr);
  EXPECT_EQ(ideal->typical, Parasitics{});
  EXPECT_FALSE(ideal->rating_watts.has_value());
  EXPECT_EQ(find_chip_package("0302"), nullptr);
  // Names match case-sensitively: "IDEAL" is unknown, as is a size not in the table.
  EXPECT_EQ(find_chip_package("IDEAL"), nullptr);
  EXPECT_EQ(chip_package_names(), "0201, 0402, 0603, 0805, 1206, 2512, ideal");
}

TEST(FrequencyGrid, LogarithmicHasOneRatioAndExactEnds) {
  // 201 points from 1 MHz to 6 GHz give 200 steps over a span of 6000, so each ratio is
  // 6000^(1/200), about 1.0444.
  const FrequencyGrid grid{1e6_ext, 6e9_ext, 201, GridSpacing::kLogarithmic};
  const auto hz = grid_frequencies(grid);
  ASSERT_EQ(hz.size(), 201u);
  // Ends are compared exactly, so start and stop must come out as given rather than as a product
  // of repeated ratios.
  EXPECT_EQ(hz.front(), 1e6_ext);
  EXPECT_EQ(hz.back(), 6e9_ext);
  const Extended ratio = padcalc::pow(6000.0_ext, 1.0_ext / 200.0_ext);
  for (std::size_t i = 1; i < hz.size(); ++i)
    EXPECT_NEAR(static_cast<double>(hz[i] / hz[i - 1]), static_cast<double>(ratio), 1e-14) << i;
  // Four points over three decades step by ten: 1e6, 1e7, 1e8, 1e9.
  const auto decades = grid_frequencies({1e6_ext, 1e9_ext, 4, GridSpacing::kLogarithmic});
  EXPECT_NEAR(static_cast<double>(decades[1]), 1e7, 1e-6);
  EXPECT_NEAR(static_cast<double>(decades[2]), 1e8, 1e-5);
}

TEST(FrequencyGrid, LinearHasOneStepAndExactEnds) {
  // Four points give three steps of (1e9 - 1e6)/3 = 333e6 Hz, so the middle points are 334 MHz and
  // 667 MHz.
  const auto hz = grid_frequencies({1e6_ext, 1e9_ext, 4, GridSpacing::kLinear});
  ASSERT_EQ(hz.size(), 4u);
  EXPECT_EQ(hz[0], 1e6_ext);
  EXPECT_NEAR(static_cast<double>(hz[1]), 1e6 + 333e6, 1e-6);
  EXPECT_NEAR(static_cast<double>(hz[2]), 1e6 + 666e6, 1e-6);
  EXPECT_EQ(hz[3], 1e9_ext);
  // Two points, the start and the stop alone, still form a grid.
  EXPECT_EQ(grid_frequencies({10.0_ext, 20.0_ext, 2, GridSpacing::kLinear}).size(), 2u);
}

TEST(FrequencyGrid, RangeTextAndItsFaults) {
  // A range is two frequencies joined by one colon.
  const auto range = read_frequency_range("1MHz:6GHz");
  ASSERT_TRUE(range.has_value());
  EXPECT_EQ(range->start_hz, 1e6_ext);
  EXPECT_EQ(range->stop_hz, 6e9_ext);
  EXPECT_TRUE(check_frequency_range(*range));
  // Refused: a side missing, three parts, another separator, and sides that are not frequencies.
  for (const char* bad : {"", "1MHz", "1MHz:", ":6GHz", "1MHz:2MHz:3MHz", "1MHz-6GHz", "a:b"})
    EXPECT_FALSE(read_frequency_range(bad).has_value()) << bad;

  // Each faulty range is paired with words its reason must contain: start not below stop, start
  // not above 0, or a stop past the highest frequency allowed.
  const std::pair<FrequencyRange, const char*> faults[] = {
      {{6e9_ext, 1e6_ext}, "not below"}, {{1e6_ext, 1e6_ext}, "not below"},
      {{0.0_ext, 1e6_ext}, "above 0"},   {{-1e6_ext, 1e6_ext}, "above 0"},
      {{1e6_ext, 2e12_ext}, "highest"},
  };
  for (const auto& [bad, words] : faults) {
    // Checked<void> tests false on a fault and carries a reason text, which is searched for the
    // expected words.
    const Checked<void> check = check_frequency_range(bad);
    ASSERT_FALSE(check) << words;
    EXPECT_NE(check.reason().find(words), std::string::npos) << check.reason();
  }
}

}  // namespace
}  // namespace padtool

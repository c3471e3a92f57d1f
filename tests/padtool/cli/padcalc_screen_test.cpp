// padtool against the calculator itself: the same inputs typed into padcalc (its non-terminal
// mode reads keys from standard input and prints the final screen) must show the same digits
// that padtool reports.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "numeric/number_echo.hpp"
#include "padtool_run.hpp"
#include "support/command_output.hpp"

namespace padtool {
namespace {

using nlohmann::json;
using padcalc::format_real;

// The final screen of padcalc for `keys`, one string of code points per line (25 lines).
std::vector<std::u32string> padcalc_screen(const std::string& keys) {
  // One key file per test process: ctest runs the cases side by side.
  const std::string input =
      ::testing::TempDir() + "padcalc_keys_" + std::to_string(getpid()) + ".txt";
  std::ofstream(input, std::ios::binary) << keys;
  const std::string command = std::string("'") + PADCALC_EXECUTABLE + "' < '" + input + "'";
  const padcalc::testing::CommandOutput run = padcalc::testing::command_output(command);
  std::remove(input.c_str());
  if (run.status == -1)
    return {};
  EXPECT_EQ(run.status, 0) << "padcalc exit status";
  const std::string& text = run.text;

  std::vector<std::u32string> lines(1);
  for (std::size_t i = 0; i < text.size();) {  // UTF-8 to code points
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = length == 1 ? c : c & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    if (cp == U'\n')
      lines.emplace_back();
    else
      lines.back() += cp;
  }
  lines.resize(25);
  for (auto& line : lines)
    line.resize(80, U' ');
  return lines;
}

// The text between two screen columns (1-based, inclusive) of a screen line, trimmed.
std::string field(const std::vector<std::u32string>& screen, int line, int first, int last) {
  std::string out;
  for (int col = first; col <= last; ++col) {
    const char32_t c = screen.at(line - 1).at(col - 1);
    out += c < 0x80 ? static_cast<char>(c) : '?';
  }
  const auto begin = out.find_first_not_of(' ');
  const auto end = out.find_last_not_of(' ');
  return begin == std::string::npos ? "" : out.substr(begin, end - begin + 1);
}

// A power share: from its first column up to the percent sign.
std::string share_field(const std::vector<std::u32string>& screen, int line, int first) {
  int last = first;
  while (last < 80 && screen.at(line - 1).at(last) != U'%')
    ++last;
  return field(screen, line, first, last);
}

struct Place {
  int line, first, last;
};
// Where the results display writes each value (screen line, columns).
constexpr Place kR1{9, 6, 17}, kR2{9, 21, 32}, kR3{14, 13, 24};
constexpr Place kRA{14, 40, 52}, kRB{14, 57, 69}, kRC{9, 50, 61};
constexpr Place kShares[6] = {{12, 14, 0}, {12, 28, 0}, {16, 24, 0},
                              {16, 52, 0}, {16, 69, 0}, {12, 58, 0}};  // P1 P2 P3 PA PB PC
constexpr Place kMismatch{19, 66, 72}, kMinLoss{20, 66, 72}, kAttenuation{4, 31, 39};

json padtool_json(std::vector<std::string> args) {
  args.insert(args.end(), {"--format", "json"});
  const auto outcome = padtool_test::run(args);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  return json::parse(outcome.out);
}

std::string exact_text(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

void expect_pads_as_on_screen(const std::vector<std::u32string>& screen, const json& design,
                              const std::string& table) {
  const Place places[6] = {kR1, kR2, kR3, kRA, kRB, kRC};
  for (int p = 0; p < 2; ++p) {
    const json& pad = design["pads"][p];
    for (int i = 0; i < 3; ++i) {
      const Place& at = places[3 * p + i];
      const std::string shown = field(screen, at.line, at.first, at.last);
      const std::string ours = format_real(pad["resistors"][i]["ohms"].get<double>(), 0, 2);
      EXPECT_EQ(ours, shown) << pad["resistors"][i]["name"];
      // The screen's -0.00 (a vanishing resistor) is its own; padtool writes a zero unsigned.
      const std::string unsigned_zero = shown == "-0.00" ? "0.00" : shown;
      EXPECT_NE(table.find(" " + unsigned_zero + "  "), std::string::npos) << shown << "\n"
                                                                           << table;
      const Place& share = kShares[3 * p + i];
      EXPECT_EQ(format_real(pad["resistors"][i]["share_percent"].get<double>(), 0, 0),
                share_field(screen, share.line, share.first))
          << pad["resistors"][i]["name"] << " share";
    }
  }
}

struct DesignCase {
  const char* keys;
  std::vector<std::string> args;
};

class SameAsTheScreen : public ::testing::TestWithParam<DesignCase> {};

TEST_P(SameAsTheScreen, ResistorsLossesAndShares) {
  const DesignCase& c = GetParam();
  const auto screen = padcalc_screen(c.keys);
  ASSERT_EQ(screen.size(), 25u);
  std::vector<std::string> args{"design"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const json doc = padtool_json(args);
  const auto table = padtool_test::run(args).out;
  const json& design = doc["designs"][0];
  EXPECT_EQ(format_real(design["loss_db"].get<double>(), 0, 3),
            field(screen, kAttenuation.line, kAttenuation.first, kAttenuation.last));
  EXPECT_EQ(format_real(doc["mismatch_loss_db"].get<double>(), 0, 3),
            field(screen, kMismatch.line, kMismatch.first, kMismatch.last));
  EXPECT_EQ(format_real(doc["minimum_loss_db"].get<double>(), 0, 3),
            field(screen, kMinLoss.line, kMinLoss.first, kMinLoss.last));
  expect_pads_as_on_screen(screen, design, table);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, SameAsTheScreen,
    ::testing::Values(
        DesignCase{"E50 600 20\n", {"--source", "50", "--load", "600", "--loss", "20"}},
        DesignCase{"E600 50 10\n", {"--source", "600", "--load", "50", "--loss", "10"}},
        DesignCase{"E50 50 0.001\n", {"--source", "50", "--load", "50", "--loss", "0.001"}},
        DesignCase{"E75 50 10\nG", {"--source", "75", "--load", "50", "--loss", "min"}},
        DesignCase{"E50 50 10\nG", {"--source", "50", "--load", "50", "--loss", "min"}},
        DesignCase{"E300 1.2E3 33.333\n",
                   {"--source", "300", "--load", "1.2E3", "--loss", "33.333"}}));

// Typing all three T resistors makes padcalc analyse the T network and redesign the Pi pad for
// the attenuation it finds; padtool's analyse and a design for that attenuation agree.
TEST(SameAsTheScreen, TNetworkTypedInFull) {
  const auto screen = padcalc_screen("E50 50 10\n125\n226\n333\n");
  const json doc = padtool_json({"analyse", "--source", "50", "--load", "50", "--t", "25,26,33"});
  const std::string shown = field(screen, kAttenuation.line, kAttenuation.first, kAttenuation.last);
  EXPECT_EQ(format_real(doc["attenuation_db"].get<double>(), 0, 3), shown);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(format_real(doc["network"]["resistors"][i]["share_percent"].get<double>(), 0, 0),
              share_field(screen, kShares[i].line, kShares[i].first));
  const json pi = padtool_json({"design", "--source", "50", "--load", "50", "--loss",
                                exact_text(doc["attenuation_db"].get<double>()), "--pad", "pi"});
  const Place places[3] = {kRA, kRB, kRC};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(format_real(pi["designs"][0]["pads"][0]["resistors"][i]["ohms"].get<double>(), 0, 2),
              field(screen, places[i].line, places[i].first, places[i].last));
}

// Replacing RC by 68 ohms in the 50-ohm 10 dB Pi pad: padcalc shows 9.798 dB.
TEST(SameAsTheScreen, PiSeriesResistorReplaced) {
  const auto screen = padcalc_screen("E50 50 10\nC68\n");
  const json design = padtool_json({"design", "--source", "50", "--load", "50", "--loss", "10"});
  const json& pi = design["designs"][0]["pads"][1];
  const std::string network = exact_text(pi["resistors"][0]["ohms"].get<double>()) + "," +
                              exact_text(pi["resistors"][1]["ohms"].get<double>()) + ",68";
  const json doc = padtool_json({"analyse", "--source", "50", "--load", "50", "--pi", network});
  EXPECT_EQ(field(screen, kAttenuation.line, kAttenuation.first, kAttenuation.last), "9.798");
  EXPECT_EQ(format_real(doc["attenuation_db"].get<double>(), 0, 3), "9.798");
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(format_real(doc["network"]["resistors"][i]["share_percent"].get<double>(), 0, 0),
              share_field(screen, kShares[3 + i].line, kShares[3 + i].first));
}

}  // namespace
}  // namespace padtool

// Touchstone files: their layout, and scikit-rf reading them back against its own calculation
// of the pad from its parts.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "numeric/extended_text.hpp"
#include "padtool/files/touchstone.hpp"
#include "padtool/rf/frequency_grid.hpp"
#include "padtool/text/file_extension.hpp"
#include "support/command_output.hpp"

namespace padtool {
namespace {

// std::getline drops each newline, so a text ending in "\n" gives no empty last line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Splits on whitespace, so a data line holding the frequency and the real and imaginary parts of
// four S-parameters counts 9.
std::size_t fields(const std::string& line) {
  std::istringstream in(line);
  std::size_t n = 0;
  for (std::string field; in >> field;)
    ++n;
  return n;
}

// Node 0 is ground, so four nodes hold nodes 1 to 3: 46.4 ohms from 1 to 2, 549 ohms from 2 to 3,
// and 4.7 ohms from 2 to ground, with the ports at nodes 1 and 3.
RfNetwork t_pad(Extended rs, Extended rl, Parasitics p) {
  return {4, {{1, 2, 46.4_ext}, {2, 3, 549.0_ext}, {2, 0, 4.7_ext}}, {{1, 0, rs}, {3, 0, rl}}, p};
}

TEST(Touchstone, EqualReferencesGiveVersion11WithOneLinePerFrequency) {
  // Four logarithmic points from 1 MHz to 1 GHz are 1e6, 1e7, 1e8 and 1e9 Hz.
  const auto hz = grid_frequencies({1e6_ext, 1e9_ext, 4, GridSpacing::kLogarithmic});
  const std::string text =
      touchstone_text(sweep_network(t_pad(50, 50, {}), hz), "padtool: a test\nsecond line");
  const auto lines = lines_of(text);
  // Each caption line becomes a "! " comment, then the option line and four data lines: 2 + 1 + 4
  // = 7.
  ASSERT_EQ(lines.size(), 7u) << text;
  EXPECT_EQ(lines[0], "! padtool: a test");
  EXPECT_EQ(lines[1], "! second line");
  EXPECT_EQ(lines[2], "# Hz S RI R 50");
  EXPECT_EQ(lines[3].rfind("1000000 ", 0), 0u) << lines[3];
  EXPECT_EQ(lines[6].rfind("1000000000 ", 0), 0u) << lines[6];
  for (std::size_t i = 3; i < lines.size(); ++i)
    EXPECT_EQ(fields(lines[i]), 9u) << lines[i];
  // No '[' anywhere means no version 2.0 keyword was written.
  EXPECT_EQ(text.find('['), std::string::npos);
}

TEST(Touchstone, UnequalReferencesGiveVersion20WithEachPortsReference) {
  const auto hz = grid_frequencies({1e6_ext, 1e9_ext, 3, GridSpacing::kLinear});
  // Fifty and 600 ohms differ, so the reference of each port must be stated, and version 2.0 is
  // chosen without being asked for.
  const std::string text = touchstone_text(sweep_network(t_pad(50, 600, {}), hz), "pad");
  const auto lines = lines_of(text);
  const std::vector<std::string> head{"[Version] 2.0",
                                      "! pad",
                                      "# Hz S RI R 50",
                                      "[Number of Ports] 2",
                                      "[Two-Port Data Order] 21_12",
                                      "[Number of Frequencies] 3",
                                      "[Reference]",
                                      "50 600",
                                      "[Network Data]"};
  // Nine head lines, three data lines and the closing "[End]".
  ASSERT_EQ(lines.size(), head.size() + 4) << text;
  for (std::size_t i = 0; i < head.size(); ++i)
    EXPECT_EQ(lines[i], head[i]);
  for (std::size_t i = head.size(); i < head.size() + 3; ++i)
    EXPECT_EQ(fields(lines[i]), 9u) << lines[i];
  EXPECT_EQ(lines.back(), "[End]");
}

// Asked for, version 2.0 is written between equal references too, and 1.1 never has a keyword.
TEST(Touchstone, VersionAskedForIsTheVersionWritten) {
  const auto hz = grid_frequencies({1e6_ext, 1e9_ext, 2, GridSpacing::kLinear});
  const NetworkSweep sweep = sweep_network(t_pad(75, 75, {}), hz);
  const std::string two = touchstone_text(sweep, "pad", TouchstoneVersion::kTwo);
  // The option line keeps the first port's reference, and the [Version] keyword comes before the
  // caption.
  EXPECT_EQ(two.rfind("[Version] 2.0\n! pad\n# Hz S RI R 75\n[Number of Ports] 2\n", 0), 0u) << two;
  EXPECT_NE(two.find("[Reference]\n75 75\n[Network Data]\n"), std::string::npos) << two;
  EXPECT_EQ(two.substr(two.size() - 6), "[End]\n");
  // With equal references, asking for 1.1 writes the same text as asking for no version at all.
  EXPECT_EQ(touchstone_text(sweep, "pad", TouchstoneVersion::kOne), touchstone_text(sweep, "pad"));
  EXPECT_EQ(touchstone_text(sweep, "pad", TouchstoneVersion::kOne).find('['), std::string::npos);
}

TEST(Touchstone, MorePortsWriteOneMatrixRowPerLineAtMostFourValuesToALine) {
  // Five ports of a star: each row of five values takes two lines.
  RfNetwork star{7, {}, {}, {}};
  for (int k = 1; k <= 5; ++k) {
    star.parts.push_back({k, 6, 50.0_ext});
    star.ports.push_back({k, 0, 50.0_ext});
  }
  const std::string text = touchstone_text(sweep_network(star, std::vector{1e6_ext}), "star");
  const auto lines = lines_of(text);
  // Five ports at 50 ohms are equal references, so the file is version 1.1: the caption and the
  // option line, then 5 rows × 2 lines.
  ASSERT_EQ(lines.size(), 2u + 10u) << text;
  // One plus 4 × 2 = 9 fields.
  EXPECT_EQ(fields(lines[2]), 9u);  // the frequency and four values
  EXPECT_EQ(fields(lines[3]), 2u);  // the row's fifth value
  // A continuation row carries no frequency: 4 × 2 = 8 fields.
  EXPECT_EQ(fields(lines[4]), 8u);  // the next row
}

TEST(Touchstone, MarkedPaths) {
  // The mark goes before the last extension of the file name.
  EXPECT_EQ(marked_path("pad.s2p", "-t"), "pad-t.s2p");
  EXPECT_EQ(marked_path("out/pad.s2p", "-pi"), "out/pad-pi.s2p");
  // A dot in a directory name is not an extension, so the mark is appended.
  EXPECT_EQ(marked_path("out.d/pad", "-t"), "out.d/pad-t");
  // A name that is only a dot and letters counts as having no extension.
  EXPECT_EQ(marked_path("dir/.s2p", "-t"), "dir/.s2p-t");
  EXPECT_EQ(marked_path("a.b.s2p", "-pi"), "a.b-pi.s2p");
}

TEST(Touchstone, PortsNamedByTheExtension) {
  // Port counts are read from ".sNp" in either case and with several digits; a zero count, a
  // leading zero, a sign, a missing "p", a dot-file, an overflowing count or a further extension
  // gives none.
  const std::pair<const char*, std::optional<std::size_t>> cases[] = {
      {"pad.s2p", 2},     {"out/PAD.S4P", 4}, {"a.s12p", 12},   {"pad.ts", std::nullopt},
      {"pad.sp", {}},     {"pad.s0p", {}},    {"pad.s02p", {}}, {"pad.s+2p", {}},
      {"pad.s2", {}},     {"pad", {}},        {"dir/.s2p", {}}, {"pad.s99999999999999999999p", {}},
      {"pad.s2p.txt", {}}};
  for (const auto& [path, ports] : cases)
    EXPECT_EQ(touchstone_ports(path), ports) << path;
  // touchstone_extension is the inverse of touchstone_ports for a positive count.
  EXPECT_EQ(touchstone_extension(2), "s2p");
  EXPECT_EQ(touchstone_extension(17), "s17p");
}

// ---- scikit-rf -----------------------------------------------------------------------------
// Debian's scikit-rf reads the files as they are: version 1.1 always, version 2.0 where that
// reader supports it (0.15.4 stops at [Two-Port Data Order], which 2.0 requires of a two-port:
// the check then reports the file unreadable and says why).

struct Reading {
  std::string version, unreadable, references;
  long points = 0;
  // Both differences start at 1.0, so a line the script never prints fails the bounds of 1e-6 and
  // 1e-12 checked below.
  double largest_difference = 1.0;
  double from_version_2 = 1.0;  // with a 2.0 file to compare
};

// Runs the check script whose path the build supplies, with stderr joined to stdout. If the
// command cannot be run (status -1), the empty reading comes back, and its blank version fails the
// caller's checks.
Reading read_with_scikit_rf(const std::string& file, const std::string& arguments) {
  const std::string command =
      "/usr/bin/python3 '" PADTOOL_TOUCHSTONE_CHECK "' '" + file + "' " + arguments + " 2>&1";
  const padcalc::testing::CommandOutput run = padcalc::testing::command_output(command);
  Reading reading;
  if (run.status == -1)
    return reading;
  EXPECT_EQ(run.status, 0) << run.text;
  for (const std::string& line : lines_of(run.text)) {
    // Gives the text after `key` when the line starts with it, or an empty string; a key with an
    // empty value is therefore treated as absent.
    const auto value = [&line](const char* key) {
      return line.rfind(key, 0) == 0 ? line.substr(std::string(key).size()) : std::string();
    };
    if (!value("version ").empty())
      reading.version = value("version ");
    if (!value("unreadable ").empty())
      reading.unreadable = value("unreadable ");
    if (!value("references ").empty())
      reading.references = value("references ");
    if (!value("points ").empty())
      reading.points = std::stol(value("points "));
    // Tested first because "largest difference " is a prefix of this key; the else keeps the
    // comparison with 2.0 out of largest_difference.
    if (!value("largest difference from 2.0 ").empty())
      reading.from_version_2 = std::stod(value("largest difference from 2.0 "));
    else if (!value("largest difference ").empty())
      reading.largest_difference = std::stod(value("largest difference "));
  }
  EXPECT_FALSE(reading.version.empty()) << run.text;
  return reading;
}

struct SkrfCase {
  bool is_t;
  Extended r[3], rs, rl;
  Parasitics p;
};

// The terminations are passed apart from the case, so the same parts can also be swept with rs at
// both ports. A Pi uses 3 nodes: r[0] shunts port 1, r[1] shunts port 2, and r[2] joins them.
RfNetwork case_network(const SkrfCase& c, Extended rs, Extended rl) {
  return c.is_t ? RfNetwork{4,
                            {{1, 2, c.r[0]}, {2, 3, c.r[1]}, {2, 0, c.r[2]}},
                            {{1, 0, rs}, {3, 0, rl}},
                            c.p}
                : RfNetwork{3,
                            {{1, 0, c.r[0]}, {2, 0, c.r[1]}, {1, 2, c.r[2]}},
                            {{1, 0, rs}, {2, 0, rl}},
                            c.p};
}

class ScikitRf : public ::testing::TestWithParam<SkrfCase> {};

// The file as padtool writes it unasked (1.1 between equal terminations, else 2.0), and the
// version 1.1 file referred to the source resistance at both ports: renormalised back to the
// pad's own terminations, it gives both the calculation here and the 2.0 file's numbers.
TEST_P(ScikitRf, ReadsWhatWasWrittenAndAgreesWithItsOwnCalculation) {
  // A missing scikit-rf fails the test rather than skipping it.
  ASSERT_EQ(std::system("/usr/bin/python3 -c 'import skrf' >/dev/null 2>&1"), 0)
      << "python3-scikit-rf is missing: scripts/setup.sh installs it";
  const SkrfCase& c = GetParam();
  const auto hz = grid_frequencies({1e6_ext, 6e9_ext, 201, GridSpacing::kLogarithmic});
  const std::string base = ::testing::TempDir() + "padtool_skrf_" + std::to_string(getpid());
  // plainest is written in the version padtool picks itself; one is always 1.1 and is referred to
  // rs at both ports.
  const std::string plainest = base + ".s2p", one = base + "_1.s2p";
  std::ofstream(plainest) << touchstone_text(sweep_network(case_network(c, c.rs, c.rl), hz),
                                             "padtool test pad");
  std::ofstream(one) << touchstone_text(sweep_network(case_network(c, c.rs, c.rs), hz),
                                        "padtool test pad", TouchstoneVersion::kOne);
  // Seventeen significant digits let the script rebuild each value as the same double.
  const auto digits = [](Extended x) { return padcalc::general_text(x, 17); };
  // The order the script reads is rs, rl, the topology, the three arms, then L and C.
  const std::string arguments = digits(c.rs) + " " + digits(c.rl) + (c.is_t ? " t " : " pi ") +
                                digits(c.r[0]) + " " + digits(c.r[1]) + " " + digits(c.r[2]) + " " +
                                digits(c.p.series_henry) + " " + digits(c.p.parallel_farad);
  const Reading read = read_with_scikit_rf(plainest, arguments);
  const bool equal = c.rs == c.rl;
  // With unequal terminations the path of the 2.0 file is added, so the script compares the
  // renormalised numbers against it.
  const Reading renormalised =
      read_with_scikit_rf(one, arguments + (equal ? "" : " '" + plainest + "'"));
  std::remove(plainest.c_str());
  std::remove(one.c_str());

  EXPECT_EQ(read.version, equal ? "1.1" : "2.0");
  // An unreadable 2.0 file is reported and let pass; only an unreadable 1.1 file fails.
  if (read.unreadable.empty()) {
    EXPECT_EQ(read.points, 201);
    EXPECT_LT(read.largest_difference, 1e-6);
  } else {
    EXPECT_FALSE(equal) << read.unreadable;  // a 1.1 file is always read
    std::printf("scikit-rf does not read version 2.0 here: %s\n", read.unreadable.c_str());
  }
  EXPECT_EQ(renormalised.version, "1.1");
  EXPECT_TRUE(renormalised.unreadable.empty()) << renormalised.unreadable;
  EXPECT_EQ(renormalised.references,
            padcalc::fixed_text(c.rs, 1) + " " + padcalc::fixed_text(c.rs, 1));
  EXPECT_EQ(renormalised.points, 201);
  EXPECT_LT(renormalised.largest_difference, 1e-6);
  // from_version_2 is printed only when a 2.0 file was passed; otherwise it keeps its default of
  // 1.0.
  if (!equal) {
    EXPECT_LT(renormalised.from_version_2, 1e-12);
  }
}

// A matched T at 50 ohms, a matched Pi at 75 ohms, a T from 50 to 600 ohms and a Pi from 600 to 50
// ohms; the last two take the version 2.0 path.
INSTANTIATE_TEST_SUITE_P(
    Files, ScikitRf,
    ::testing::Values(
        SkrfCase{true,
                 {25.97469266_ext, 25.97469266_ext, 35.13641845_ext},
                 50,
                 50,
                 {0.5e-9_ext, 0.05e-12_ext}},
        SkrfCase{false,
                 {96.2482611_ext, 96.2482611_ext, 71.151709_ext},
                 75,
                 75,
                 {1e-9_ext, 0.08e-12_ext}},
        SkrfCase{true, {46.4_ext, 549.0_ext, 4.7_ext}, 50, 600, {0.7e-9_ext, 0.06e-12_ext}},
        SkrfCase{false, {52.3_ext, 2400.0_ext, 560.0_ext}, 600, 50, {1.5e-9_ext, 0.1e-12_ext}}));

}  // namespace
}  // namespace padtool

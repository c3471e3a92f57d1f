// padtool --freq from the command line: the mistakes it refuses, the response of ideal parts
// against the DC figures, the package's rating, the files it writes.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "padtool_run.hpp"
#include "support/command_output.hpp"
#include "support/file_text.hpp"

namespace padtool {
namespace {

using nlohmann::json;
using padtool_test::run;
using padtool_test::run_json;
using padtool_test::temp_path;

struct BadFrequencyCall {
  std::vector<std::string> more;
  const char* mentions;
};

class BadFrequencyArguments : public ::testing::TestWithParam<BadFrequencyCall> {};

// Each case starts from a valid 50-to-50 ohm, 10 dB design and appends its own arguments, so the
// only mistake in the call is the one under test. Every refusal must exit with status 2, write
// nothing to stdout, and write one line to stderr that begins "padtool: " and contains the case's
// expected text.
TEST_P(BadFrequencyArguments, GiveOneLineAndStatusTwo) {
  std::vector<std::string> args{"design", "--source", "50", "--load", "50", "--loss", "10"};
  args.insert(args.end(), GetParam().more.begin(), GetParam().more.end());
  const auto outcome = run(args);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_TRUE(outcome.out.empty()) << outcome.out;
  // Counting newlines holds the message to exactly one: a usage text added below it fails, and so
  // does a message with no newline at all.
  EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
  // rfind with position 0 can only match at the start, so this checks for a prefix.
  EXPECT_EQ(outcome.err.rfind("padtool: ", 0), 0u) << outcome.err;
  EXPECT_NE(outcome.err.find(GetParam().mentions), std::string::npos) << outcome.err;
}

// The cases cover the order and range of --freq, the 2 to 100001 range of --points, the sign and
// unit of --parasitics, the known packages, the count of --flatness values, the options that only
// mean something with --freq, the Touchstone and plot file extensions, and the --reference rules.
// The THz suffix is expected to fail as malformed, while 2e12 parses and then fails on range.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFrequencyArguments,
    ::testing::Values(
        BadFrequencyCall{{"--freq", "6GHz:1MHz"}, "not below"},
        BadFrequencyCall{{"--freq", "1MHz:1MHz"}, "not below"},
        BadFrequencyCall{{"--freq", "0:1GHz"}, "above 0 Hz"},
        BadFrequencyCall{{"--freq", "-1MHz:1GHz"}, "above 0 Hz"},
        BadFrequencyCall{{"--freq", "1MHz:2THz"}, "not START:STOP"},
        BadFrequencyCall{{"--freq", "1MHz:2e12"}, "highest frequency"},
        BadFrequencyCall{{"--freq", "1MHz"}, "not START:STOP"},
        BadFrequencyCall{{"--freq", "1MHz:1GHz", "--points", "100002"}, "2 to 100001"},
        BadFrequencyCall{{"--freq", "1MHz:1GHz", "--points", "1"}, "2 to 100001"},
        BadFrequencyCall{{"--freq", "1MHz:1GHz", "--parasitics", "L=-0.5nH"},
                         "L must not be negative"},
        BadFrequencyCall{{"--freq", "1MHz:1GHz", "--parasitics", "C=-1fF"},
                         "C must not be negative"},
        BadFrequencyCall{{"--freq", "1MHz:1GHz", "--parasitics", "L=2H"}, "above 1 H"},
        BadFrequencyCall{{"--freq", "1MHz:1GHz", "--parasitics", "L=0.5nF"}, "L=INDUCTANCE"},
        BadFrequencyCall{{"--package", "0302"},
                         "none of 0201, 0402, 0603, 0805, 1206, 2512, ideal"},
        BadFrequencyCall{{"--freq", "1MHz:1GHz", "--flatness", "0"}, "--flatness"},
        BadFrequencyCall{{"--freq", "1MHz:1GHz", "--flatness", "0.1,0.2,0.3,0.4,0.5"}, "at most 4"},
        BadFrequencyCall{{"--freq", "1MHz:1GHz", "--return-loss-limit", "x"},
                         "--return-loss-limit"},
        BadFrequencyCall{{"--touchstone", "pad.s2p"}, "--touchstone needs a sweep"},
        BadFrequencyCall{{"--points", "11"}, "--points needs a sweep"},
        BadFrequencyCall{{"--linear"}, "--linear needs a sweep"},
        BadFrequencyCall{{"--parasitics", "L=1nH"}, "--parasitics needs a sweep"},
        BadFrequencyCall{{"--touchstone-version", "1"}, "--touchstone-version needs a sweep"},
        BadFrequencyCall{{"--freq", "1MHz:1GHz", "--plot", "pad.jpg"},
                         "--plot: 'pad.jpg' does not end in .svg, .png or .pdf"},
        BadFrequencyCall{{"--freq", "1MHz:1GHz", "--touchstone", "pad.s3p"},
                         "--touchstone: 'pad.s3p' does not end in .s2p, for a network of 2 ports"},
        BadFrequencyCall{
            {"--freq", "1MHz:1GHz", "--pad", "all", "--touchstone", "out/PAD.S1P"},
            "--touchstone: 'out/PAD.S1P' does not end in .s2p, for a network of 2 ports"},
        BadFrequencyCall{{"--freq", "1MHz:1GHz", "--reference", "50"},
                         "--reference needs a Touchstone file: --touchstone FILE"},
        BadFrequencyCall{
            {"--freq", "1MHz:1GHz", "--touchstone", "p.s2p", "--touchstone-version", "1.1"},
            "--touchstone-version: '1.1' is neither 1 (version 1.1) nor 2 (version 2.0)"},
        BadFrequencyCall{{"--freq", "1MHz:1GHz", "--touchstone", "p.s2p", "--reference", "75"},
                         "--reference: one reference for every port is version 1.1's: "
                         "--touchstone-version 1"},
        BadFrequencyCall{{"--freq", "1MHz:1GHz", "--touchstone", "p.s2p", "--touchstone-version",
                          "1", "--reference", "0.5"},
                         "--reference: 0.5 is below the smallest value, 1 ohm"}));

// An attenuation sweep of 10:20:5 gives three pads' worth of attenuations, and one Touchstone file
// is refused for more than one attenuation.
TEST(BadFrequencyArguments, FilesNeedOneAttenuation) {
  const auto outcome = run({"design", "--source", "50", "--load", "50", "--loss", "10:20:5",
                            "--freq", "1MHz:1GHz", "--touchstone", "pad.s2p"});
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.err.find("one attenuation"), std::string::npos) << outcome.err;
}

// A splitter of N ways has N + 1 ports, and an analysed network the ports of its kind.
TEST(BadFrequencyArguments, TouchstoneExtensionNamesTheNetworksPorts) {
  // Here reason is the whole of stderr, compared exactly, not a fragment as in BadFrequencyCall.
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  };
  // The list ends on "--touchstone" so that the file name pushed below becomes its value.
  const std::vector<std::string> sweep = {"--freq", "1MHz:1GHz", "--points", "3", "--touchstone"};
  // A 3-way splitter has 3 + 1 = 4 ports and so needs .s4p; a T network given by --t has 2 ports
  // and needs .s2p. Each case is handed the other's wrong extension.
  const Case cases[] = {
      {{"splitter", "--impedance", "75", "--ways", "3"},
       "padtool: --touchstone: 'pad.s2p' does not end in .s4p, for a network of 4 ports\n"},
      {{"analyse", "--source", "50", "--load", "50", "--t", "8.5,8.5,141.9"},
       "padtool: --touchstone: 'pad.s3p' does not end in .s2p, for a network of 2 ports\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), sweep.begin(), sweep.end());
    args.push_back(c.args.front() == "splitter" ? "pad.s2p" : "pad.s3p");
    const auto outcome = run(args);
    EXPECT_EQ(outcome.status, 2) << c.args.front();
    EXPECT_EQ(outcome.err, c.reason);
    EXPECT_TRUE(outcome.out.empty()) << outcome.out;
  }
}

TEST(FrequencyResponse, IdealPartsAreFlatAtTheDcFigures) {
  // Exact pads are matched, so |S21| is the designed attenuation; with E24 values the ports are
  // not, and |S21|^2 = (1 - |G_in|^2) P_load / P_in: the attenuation padtool prints plus the
  // power the input reflects. The calculator's analysis behind the printed attenuation takes
  // 10 / ln 10 to seven digits (4.342945), which puts it 4.2e-8 of itself above the exact
  // figure: 5e-7 dB at 12 dB.
  constexpr double kCalculatorDb = 1e-6;
  // With no package or parasitics the parts are ideal, so every point should equal the DC figure.
  // No --points is given, and 201 points are expected.
  const json doc = run_json({"design", "--source", "50", "--load", "75", "--loss", "12", "--series",
                             "E24", "--freq", "10kHz:20GHz"});
  for (const json& pad : doc["designs"][0]["pads"]) {
    const json& r = pad["frequency_response"];
    ASSERT_EQ(r["attenuation_db"].size(), 201u);
    const json& built = pad["standard"];
    // g is the input reflection of the E24 build; the matched exact design has none.
    const double g = built["input"]["reflection"].get<double>();
    // The power reflected at the input adds to the designed loss. For example, g = 0.1 gives 1 -
    // 0.01 = 0.99, and -10 log10(0.99) adds about 0.0436 dB.
    const double dc = built["attenuation_db"].get<double>() - 10.0 * std::log10(1.0 - g * g);
    EXPECT_NEAR(r["dc_attenuation_db"].get<double>(), dc, kCalculatorDb) << pad["topology"];
    const double flat = r["dc_attenuation_db"].get<double>();
    for (std::size_t i = 0; i < 201; ++i) {
      // Ideal parts have no frequency dependence, so attenuation and phase hold to 1e-9 at every
      // point of the 10 kHz to 20 GHz sweep.
      EXPECT_NEAR(r["attenuation_db"][i].get<double>(), flat, 1e-9) << i;
      EXPECT_NEAR(r["phase_deg"][i].get<double>(), 0.0, 1e-9) << i;
      EXPECT_NEAR(r["return_loss_in_db"][i].get<double>(),
                  built["input"]["return_loss_db"].get<double>(), 1e-6);
      EXPECT_NEAR(r["return_loss_out_db"][i].get<double>(),
                  built["output"]["return_loss_db"].get<double>(), 1e-6);
    }
    // A flat response cannot depart from its DC value, so both flatness entries are true and the
    // largest departure is zero.
    EXPECT_EQ(r["flat_whole_sweep"], json::array({true, true}));
    EXPECT_NEAR(std::abs(r["largest_departure_db"].get<double>()), 0.0, 1e-9);
  }
  // Without --series the values are exact and the ports matched, so every point equals the
  // designed attenuation with no reflection term.
  const json exact = run_json({"design", "--source", "50", "--load", "75", "--loss", "12", "--freq",
                               "10kHz:20GHz", "--points", "11"});
  for (const json& pad : exact["designs"][0]["pads"])
    for (const json& a : pad["frequency_response"]["attenuation_db"])
      EXPECT_NEAR(a.get<double>(), pad["attenuation_db"].get<double>(), kCalculatorDb);
}

// The 1206 package supplies 1 nH of series inductance and a 0.25 W rating. The C=0.2pF given
// replaces only the package's capacitance, and the package's inductance is kept.
TEST(FrequencyResponse, PackageGivesParasiticsAndItsRatingAndParasiticsOverrideIt) {
  const json doc =
      run_json({"analyse", "--source", "50", "--load", "50", "--t", "22,27,33", "--package", "1206",
                "--freq", "1MHz:3GHz", "--parasitics", "C=0.2pF", "--points", "5", "--linear"});
  const json& net = doc["network"];
  EXPECT_EQ(net["rating"]["rating_watts"].get<double>(), 0.25);
  const json& r = net["frequency_response"];
  EXPECT_EQ(r["package"], "1206");
  EXPECT_DOUBLE_EQ(r["series_henry"].get<double>(), 1e-9);
  EXPECT_DOUBLE_EQ(r["parallel_farad"].get<double>(), 0.2e-12);
  EXPECT_EQ(r["spacing"], "linear");
  // Five linear points over 1 MHz to 3 GHz step by (3e9 - 1e6) / 4 = 749.75 MHz, so the second
  // point is 750.75 MHz.
  EXPECT_DOUBLE_EQ(r["frequency_hz"][1].get<double>(), 1e6 + (3e9 - 1e6) / 4);
  // A rating given wins over the package's.
  const json rated = run_json({"analyse", "--source", "50", "--load", "50", "--t", "22,27,33",
                               "--package", "1206", "--rating", "2W"});
  // This call has no --freq, so only the rating is checked, and no frequency_response appears.
  EXPECT_EQ(rated["network"]["rating"]["rating_watts"].get<double>(), 2.0);
  EXPECT_FALSE(rated["network"].contains("frequency_response"));
}

// With an attenuation sweep as well, each attenuation repeats the frequencies, marked by its
// loss in the first column (pandas reads the sweep itself: sweep_csv_test.cpp).
TEST(FrequencyResponse, CsvOfASweepHasALinePerAttenuationAndFrequency) {
  // Three losses (10, 11, 12) times four linear frequencies make twelve data lines. The columns
  // are prefixed T_ for the single T pad.
  const auto outcome =
      run({"design", "--source", "50", "--load", "50", "--loss", "10:12:1", "--pad", "t", "--freq",
           "1MHz:4MHz", "--points", "4", "--linear", "--format", "csv"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  std::istringstream lines(outcome.out);
  std::string header;
  std::getline(lines, header);
  EXPECT_EQ(header,
            "loss_db,frequency_hz,T_attenuation_db,T_return_loss_in_db,T_return_loss_out_db,"
            "T_vswr_in,T_vswr_out,T_phase_deg,T_s11_re,T_s11_im,T_s12_re,T_s12_im,T_s21_re,"
            "T_s21_im,T_s22_re,T_s22_im");
  std::vector<std::string> starts;
  for (std::string line; std::getline(lines, line);)
    starts.push_back(line.substr(0, line.find(',', line.find(',') + 1)));
  EXPECT_EQ(starts,
            (std::vector<std::string>{"10,1000000", "10,2000000", "10,3000000", "10,4000000",
                                      "11,1000000", "11,2000000", "11,3000000", "11,4000000",
                                      "12,1000000", "12,2000000", "12,3000000", "12,4000000"}));
}

// A 50-to-600 ohm design gives a T pad and a pi pad. Each gets its own file, pad-t.s2p and
// pad-pi.s2p, named from the given path. Unequal terminations make each file version 2.0 with a
// [Reference] line of 50 and 600.
TEST(FrequencyFiles, TouchstoneFileOfEachPadAndItsVersion) {
  const std::string path = temp_path("pad.s2p");
  const auto both = run({"design", "--source", "50", "--load", "600", "--loss", "20", "--freq",
                         "1MHz:1GHz", "--points", "11", "--touchstone", path});
  ASSERT_EQ(both.status, 0) << both.err;
  for (const char* mark : {"-t", "-pi"}) {
    const std::string file = temp_path(std::string("pad") + mark + ".s2p");
    const std::string text = padcalc::testing::file_text(file);
    EXPECT_EQ(text.rfind("[Version] 2.0\n", 0), 0u) << file;
    EXPECT_NE(text.find("[Reference]\n50 600\n"), std::string::npos);
    std::remove(file.c_str());
  }
  // Equal 75 ohm terminations and a single pad write the one file at the path itself, in version
  // 1.1 form: no [Version] keyword, and one reference, 75, on the option line.
  const auto one = run({"design", "--source", "75", "--load", "75", "--loss", "6", "--pad", "pi",
                        "--freq", "1MHz:1GHz", "--points", "11", "--touchstone", path});
  ASSERT_EQ(one.status, 0) << one.err;
  const std::string text = padcalc::testing::file_text(path);
  EXPECT_NE(text.find("# Hz S RI R 75\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("[Version]"), std::string::npos);
  // Asked for, each version is written: 2.0 between equal terminations, and 1.1 of a 50-to-600
  // pad referred to the reference given.
  const auto two =
      run({"design", "--source", "75", "--load", "75", "--loss", "6", "--pad", "pi", "--freq",
           "1MHz:1GHz", "--points", "11", "--touchstone", path, "--touchstone-version", "2"});
  ASSERT_EQ(two.status, 0) << two.err;
  EXPECT_EQ(padcalc::testing::file_text(path).rfind("[Version] 2.0\n", 0), 0u);
  // Version 1.1 cannot hold two references, so the 50-to-600 pad is renormalised to the 75 ohm
  // given, and a comment names the real terminations.
  const auto version_1 = run({"design", "--source", "50", "--load", "600", "--loss", "20", "--pad",
                              "t", "--freq", "1MHz:1GHz", "--points", "11", "--touchstone", path,
                              "--touchstone-version", "1", "--reference", "75"});
  ASSERT_EQ(version_1.status, 0) << version_1.err;
  const std::string renormalised = padcalc::testing::file_text(path);
  EXPECT_NE(renormalised.find("! renormalised: every port referred to 75.0 ohm (its terminations: "
                              "50.0 ohm at input, 600.0 ohm at output)\n# Hz S RI R 75\n"),
            std::string::npos)
      << renormalised;
  // No '[' at all means none of version 2.0's bracketed keywords are in the file.
  EXPECT_EQ(renormalised.find('['), std::string::npos);
  std::remove(path.c_str());
}

// A splitter of N ways is an (N + 1)-port: scikit-rf takes the port count from the file and
// finds each output 20 log10(N) dB below the input and as far from the other outputs.
TEST(FrequencyFiles, SplitterTouchstoneHasEveryPort) {
  // Three ways make four ports, so the name ends in .s4p.
  const std::string path = temp_path("splitter.s4p");
  const auto made = run({"splitter", "--impedance", "75", "--ways", "3", "--freq", "1MHz:1GHz",
                         "--points", "3", "--touchstone", path});
  ASSERT_EQ(made.status, 0) << made.err;
  // At the first frequency, Python prints the port count, port 4's reference, the loss from input
  // to output 1 (S21), and the loss between outputs 1 and 2 (S32).
  const std::string command =
      "/usr/bin/python3 -c \"import skrf, numpy as n; s = skrf.Network('" + path +
      "'); print(s.nports, s.z0[0][3].real, -20 * n.log10(abs(s.s[0][1][0])), -20 * "
      "n.log10(abs(s.s[0][2][1])))\" 2>/dev/null";
  // scikit-rf may print a note of its own first: the figures are last.
  const padcalc::testing::CommandOutput run = padcalc::testing::command_output(command);
  // A status of -1 fails the test outright. Any other nonzero status is reported as scikit-rf
  // missing.
  ASSERT_NE(run.status, -1);
  EXPECT_EQ(run.status, 0) << "python3-scikit-rf is missing: scripts/setup.sh installs it";
  const std::string& text = run.text;
  // Searching back from the second-last character skips the trailing newline and finds the start
  // of the last line. With "note\n4 75 9.54 9.54\n" the last line is the figures. If there is no
  // earlier newline, npos reads from the start.
  const std::size_t last = text.find_last_of('\n', text.size() >= 2 ? text.size() - 2 : 0);
  int ports = 0;
  double reference = 0, loss = 0, isolation = 0;
  const int read = std::sscanf(text.c_str() + (last == std::string::npos ? 0 : last + 1),
                               "%d %lf %lf %lf", &ports, &reference, &loss, &isolation);
  std::remove(path.c_str());
  // All four figures must parse, or the values tested below are the zeros they started as.
  ASSERT_EQ(read, 4);
  EXPECT_EQ(ports, 4);
  EXPECT_EQ(reference, 75.0);
  // An even 3-way split gives |S21| = 1/3, and 20 log10(3) = 9.5424250944 dB. The isolation
  // between outputs is expected to equal the same figure.
  EXPECT_NEAR(loss, 9.5424250944, 1e-9);
  EXPECT_NEAR(isolation, 9.5424250944, 1e-9);
}

// A 1% tolerance over 200 trials adds a Monte Carlo band to the plot. Its label, and the output
// return-loss panel, are checked in the SVG text.
TEST(FrequencyFiles, PlotWithTheMonteCarloBandAndAMissingGnuplot) {
  ASSERT_TRUE(padcalc::testing::program_available("gnuplot"))
      << "gnuplot is missing: scripts/setup.sh installs gnuplot-nox";
  const std::string path = temp_path("pad.svg");
  const std::vector<std::string> args{
      "design",    "--source",    "50",       "--load",   "50",        "--loss", "10",
      "--pad",     "t",           "--series", "E24",      "--package", "0402",   "--freq",
      "1MHz:6GHz", "--tolerance", "1",        "--trials", "200",       "--plot", path};
  const auto outcome = run(args);
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::string svg = padcalc::testing::file_text(path);
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("percentiles 1 to 99 of 200 trials"), std::string::npos);
  EXPECT_NE(svg.find("Return loss, output"), std::string::npos);
  std::remove(path.c_str());

  // PATH is saved, pointed at a folder that does not exist so gnuplot cannot be found, and
  // restored before any check, so later tests run with the real PATH.
  const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "/padtool-no-such-folder", 1);
  const auto missing = run(args);
  setenv("PATH", saved.c_str(), 1);
  // A missing tool at run time exits with status 1, not the status 2 the argument mistakes above
  // give. The message names the Debian package that provides gnuplot.
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "padtool: --plot needs gnuplot, which is not installed (Debian package gnuplot-nox)\n");
}

}  // namespace
}  // namespace padtool

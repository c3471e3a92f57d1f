// The plot: the child process that runs gnuplot, the script padtool writes for it, and the
// picture it draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "padtool/files/child_process.hpp"
#include "padtool/files/svg_plot.hpp"
#include "padtool/rf/frequency_grid.hpp"
#include "padtool/rf/network_sweep.hpp"
#include "support/command_output.hpp"

namespace padtool {
namespace {

TEST(ChildProcess, ArgumentsReachTheProgramAsTheyAre) {
  // No shell: a quote, a semicolon and a command substitution are plain characters.
  const std::vector<std::string> argv{"printf", "%s|%s", "it's; $(echo no) `x`", "two words"};
  const ChildOutcome c = run_child(argv, "");
  ASSERT_TRUE(c.started);
  EXPECT_EQ(c.exit_status, 0);
  EXPECT_EQ(c.out, "it's; $(echo no) `x`|two words");
}

TEST(ChildProcess, InputOutputAndErrorsInFull) {
  std::string big(3 << 20, 'x');
  for (std::size_t i = 0; i < big.size(); i += 61)
    big[i] = '\n';
  const std::vector<std::string> cat{"cat"};
  const ChildOutcome copy = run_child(cat, big);
  ASSERT_TRUE(copy.started);
  EXPECT_EQ(copy.out.size(), big.size());
  EXPECT_TRUE(copy.out == big);

  const std::vector<std::string> ls{"ls", "/padtool-no-such-folder"};
  const ChildOutcome failed = run_child(ls, "");
  ASSERT_TRUE(failed.started);
  EXPECT_NE(failed.exit_status, 0);
  EXPECT_FALSE(failed.err.empty());

  const std::vector<std::string> missing{"padtool-no-such-program"};
  const ChildOutcome absent = run_child(missing, "");
  EXPECT_FALSE(absent.started);
  EXPECT_EQ(absent.start_error, ENOENT);
}

PlotData sample_plot(bool band) {
  const RfNetwork pad{4,
                      {{1, 2, 25.97469266L}, {2, 3, 25.97469266L}, {2, 0, 35.13641845L}},
                      {{1, 0, 50.0L}, {3, 0, 50.0L}},
                      {0.5e-9L, 0.05e-12L}};
  PlotData plot;
  plot.title = "T pad's \"test\"\nsecond line";
  plot.hz = grid_frequencies({1e6L, 6e9L, 51, GridSpacing::kLogarithmic});
  plot.points = sweep_figures(sweep_network(pad, plot.hz));
  if (band) {
    AttenuationBand b;
    for (std::size_t i = 0; i < plot.hz.size(); i += 5) {
      b.hz.push_back(plot.hz[i]);
      b.low_db.push_back(plot.points[i].attenuation_db - 0.1L);
      b.high_db.push_back(plot.points[i].attenuation_db + 0.1L);
    }
    plot.band = b;
    plot.band_label = "1st to 99th percentile";
  }
  return plot;
}

TEST(GnuplotScript, QuotesTheTitleAndCarriesEveryPoint) {
  const std::string script = gnuplot_script(sample_plot(false));
  EXPECT_NE(script.find("set title 'T pad''s \"test\" second line' noenhanced"), std::string::npos)
      << script;
  EXPECT_NE(script.find("set logscale x"), std::string::npos);
  EXPECT_EQ(script.find("$band"), std::string::npos);
  const std::size_t data = script.find("$response << EOD\n");
  ASSERT_NE(data, std::string::npos);
  const std::size_t end = script.find("EOD\n", data + 16);
  const std::string rows = script.substr(data + 17, end - data - 17);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 51);

  PlotData linear = sample_plot(true);
  linear.spacing = GridSpacing::kLinear;
  const std::string with_band = gnuplot_script(linear);
  EXPECT_EQ(with_band.find("logscale"), std::string::npos);
  EXPECT_NE(with_band.find("$band using 1:2:3 with filledcurves"), std::string::npos);
}

TEST(GnuplotScript, GnuplotDrawsAnSvg) {
  ASSERT_TRUE(padcalc::testing::program_available("gnuplot"))
      << "gnuplot is missing: scripts/setup.sh installs gnuplot-nox";
  const SvgOutcome outcome = render_svg(gnuplot_script(sample_plot(true)));
  ASSERT_TRUE(outcome.svg.has_value()) << outcome.error;
  EXPECT_EQ(outcome.svg->rfind("<?xml", 0), 0u);
  EXPECT_NE(outcome.svg->find("</svg>"), std::string::npos);
  for (const char* text : {"Attenuation (dB)", "Return loss, input", "Return loss, output",
                           "1st to 99th percentile", "1 GHz"})
    EXPECT_NE(outcome.svg->find(text), std::string::npos) << text;
}

TEST(GnuplotScript, AFaultyScriptAndAMissingGnuplotGiveOneLine) {
  const SvgOutcome bad = render_svg("plot $nothing using 1:2\n");
  EXPECT_FALSE(bad.svg.has_value());
  EXPECT_EQ(bad.error.find('\n'), std::string::npos) << bad.error;
  EXPECT_EQ(bad.error.rfind("gnuplot could not draw the plot", 0), 0u) << bad.error;

  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "/padtool-no-such-folder", 1);
  const SvgOutcome missing = render_svg(gnuplot_script(sample_plot(false)));
  setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(missing.svg.has_value());
  EXPECT_EQ(missing.error,
            "--plot needs gnuplot, which is not installed (Debian package gnuplot-nox)");
}

}  // namespace
}  // namespace padtool

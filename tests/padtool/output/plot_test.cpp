// The plot: the child process that runs gnuplot, the script padtool writes for it, and the
// picture it draws.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "padtool/files/child_process.hpp"
#include "padtool/files/svg_plot.hpp"
#include "padtool/rf/frequency_grid.hpp"
#include "padtool/rf/network_sweep.hpp"
#include "support/command_output.hpp"

#include <unistd.h>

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
                      {{1, 2, 25.97469266_ext}, {2, 3, 25.97469266_ext}, {2, 0, 35.13641845_ext}},
                      {{1, 0, 50.0_ext}, {3, 0, 50.0_ext}},
                      {0.5e-9_ext, 0.05e-12_ext}};
  PlotData plot;
  plot.title = "T pad's \"test\"\nsecond line";
  plot.flatness_db = {0.1_ext, 0.5_ext};
  plot.return_loss_limit_db = 20.0_ext;
  plot.hz = grid_frequencies({1e6_ext, 6e9_ext, 51, GridSpacing::kLogarithmic});
  plot.points = sweep_figures(sweep_network(pad, plot.hz));
  plot.limits_about_db = plot.points.front().attenuation_db;
  if (band) {
    AttenuationBand b;
    for (std::size_t i = 0; i < plot.hz.size(); i += 5) {
      b.hz.push_back(plot.hz[i]);
      b.low_db.push_back(plot.points[i].attenuation_db - 0.1_ext);
      b.high_db.push_back(plot.points[i].attenuation_db + 0.1_ext);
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
  const Checked<std::string> outcome =
      render_plot(gnuplot_script(sample_plot(true)), PlotFormat::kSvg);
  ASSERT_TRUE(outcome) << outcome.reason();
  EXPECT_EQ(outcome->rfind("<?xml", 0), 0u);
  EXPECT_NE(outcome->find("</svg>"), std::string::npos);
  for (const char* text :
       {"Attenuation (dB)", "Return loss, input", "Return loss, output", "1st to 99th percentile",
        "1 GHz", ">1 MHz<", ">6 GHz<", ">+0.1 dB<", ">-0.5 dB<", ">return loss limit 20 dB<"})
    EXPECT_NE(outcome->find(text), std::string::npos) << text;
}

TEST(GnuplotScript, AFaultyScriptAndAMissingGnuplotGiveOneLine) {
  const Checked<std::string> bad = render_plot("plot $nothing using 1:2\n", PlotFormat::kSvg);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.reason().find('\n'), std::string::npos) << bad.reason();
  EXPECT_EQ(bad.reason().rfind("gnuplot could not draw the plot", 0), 0u) << bad.reason();

  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "/padtool-no-such-folder", 1);
  const Checked<std::string> missing =
      render_plot(gnuplot_script(sample_plot(false)), PlotFormat::kSvg);
  setenv("PATH", path.c_str(), 1);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.reason(),
            "--plot needs gnuplot, which is not installed (Debian package gnuplot-nox)");
}

TEST(GnuplotScript, ThePictureFollowsTheExtension) {
  EXPECT_EQ(plot_format("pad.svg"), PlotFormat::kSvg);
  EXPECT_EQ(plot_format("out/Pad.PNG"), PlotFormat::kPng);
  EXPECT_EQ(plot_format("pad.pdf"), PlotFormat::kPdf);
  for (const char* path : {"pad.jpg", "pad", "dir.svg/pad", "pad.svg.gz", ".svg"})
    EXPECT_EQ(plot_format(path), std::nullopt) << path;
  ASSERT_TRUE(padcalc::testing::program_available("gnuplot"));
  PlotData plot = sample_plot(false);
  plot.format = PlotFormat::kPng;
  const Checked<std::string> png = render_plot(gnuplot_script(plot), PlotFormat::kPng);
  ASSERT_TRUE(png) << png.reason();
  EXPECT_EQ(png->rfind("\x89PNG\r\n", 0), 0u);
  plot.format = PlotFormat::kPdf;
  const Checked<std::string> pdf = render_plot(gnuplot_script(plot), PlotFormat::kPdf);
  ASSERT_TRUE(pdf) << pdf.reason();
  EXPECT_EQ(pdf->rfind("%PDF", 0), 0u);
}

// ---- The SVG in two renderers ----------------------------------------------------------------
// ImageMagick and rsvg draw padtool's SVG the same: every pixel of a curve's colour that one
// draws lies within a few pixels of one the other draws (their fonts differ, so the text is not
// compared). A straight line joining a curve's subpaths, or its first point to its last, would
// put pixels far from the other's curve.

struct Raster {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;

  bool near_colour(int x, int y, int r, int g, int b) const {
    const auto at = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x));
    return std::abs(rgb[at] - r) < 60 && std::abs(rgb[at + 1] - g) < 60 &&
           std::abs(rgb[at + 2] - b) < 60;
  }
};

// A binary PPM (P6, 8 bits), as ImageMagick writes it.
Raster read_ppm(const std::string& path) {
  Raster raster;
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int depth = 0;
  in >> magic >> raster.width >> raster.height >> depth;
  in.get();
  if (magic != "P6" || depth != 255)
    return {};
  raster.rgb.resize(static_cast<std::size_t>(raster.width) * raster.height * 3);
  in.read(reinterpret_cast<char*>(raster.rgb.data()),
          static_cast<std::streamsize>(raster.rgb.size()));
  return raster;
}

// The share of the pixels of the colour in `a` that have none of it within `reach` pixels in
// `b` (anti-aliasing and dash phases differ a little between renderers; a stray line is a
// large share).
double stray_share(const Raster& a, const Raster& b, int r, int g, int bl, int reach) {
  int count = 0, strays = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      if (!a.near_colour(x, y, r, g, bl))
        continue;
      ++count;
      bool found = false;
      for (int dy = -reach; dy <= reach && !found; ++dy)
        for (int dx = -reach; dx <= reach && !found; ++dx) {
          const int u = x + dx, v = y + dy;
          found = u >= 0 && v >= 0 && u < b.width && v < b.height && b.near_colour(u, v, r, g, bl);
        }
      strays += found ? 0 : 1;
    }
  return count == 0 ? 0.0 : static_cast<double>(strays) / count;
}

class TwoRenderers : public ::testing::TestWithParam<bool> {};

TEST_P(TwoRenderers, DrawTheSameCurves) {
  for (const char* program : {"gnuplot", "convert", "rsvg-convert"})
    ASSERT_TRUE(padcalc::testing::program_available(program))
        << program
        << " is missing: scripts/setup.sh installs gnuplot-nox, imagemagick and "
           "librsvg2-bin";
  // A pad of real parts with its Monte Carlo band, or a flat one of ideal parts.
  PlotData plot = sample_plot(true);
  if (GetParam()) {
    plot = sample_plot(false);
    for (TwoPortFigures& p : plot.points) {
      p = plot.points.front();
      p.attenuation_db = 10.0_ext;
      p.return_loss_in_db = p.return_loss_out_db = 300.0_ext;
    }
    plot.limits_about_db = 10.0_ext;
  }
  const Checked<std::string> svg = render_plot(gnuplot_script(plot), PlotFormat::kSvg);
  ASSERT_TRUE(svg) << svg.reason();
  const std::string base = ::testing::TempDir() + "padtool_render_" + std::to_string(getpid());
  std::ofstream(base + ".svg") << *svg;
  const std::string commands = "convert '" + base + ".svg' -depth 8 '" + base +
                               "_im.ppm' && rsvg-convert '" + base + ".svg' -o '" + base +
                               "_rs.png' && convert '" + base + "_rs.png' -depth 8 '" + base +
                               "_rs.ppm'";
  ASSERT_EQ(std::system(commands.c_str()), 0) << commands;
  const Raster im = read_ppm(base + "_im.ppm"), rs = read_ppm(base + "_rs.ppm");
  for (const char* suffix : {".svg", "_im.ppm", "_rs.png", "_rs.ppm"})
    std::remove((base + suffix).c_str());
  ASSERT_EQ(im.width, rs.width);
  ASSERT_EQ(im.height, rs.height);
  // The curves: the attenuation (31, 78, 153), the input return loss (192, 57, 43) and the
  // output's (39, 174, 96, dashed) where it shows. (The one-pixel limit lines are anti-aliased
  // too differently by the two to compare this way.)
  const int colours[][3] = {{31, 78, 153}, {192, 57, 43}, {39, 174, 96}};
  for (const auto& c : colours) {
    EXPECT_LT(stray_share(im, rs, c[0], c[1], c[2], 4), 0.1) << c[0] << "," << c[1] << "," << c[2];
    EXPECT_LT(stray_share(rs, im, c[0], c[1], c[2], 4), 0.1) << c[0] << "," << c[1] << "," << c[2];
  }
  // The curve is there at all: a flat attenuation is one row of pixels across the picture.
  int drawn = 0;
  for (int y = 0; y < rs.height; ++y)
    for (int x = 0; x < rs.width; ++x)
      drawn += rs.near_colour(x, y, 31, 78, 153) ? 1 : 0;
  EXPECT_GT(drawn, 500);
}

INSTANTIATE_TEST_SUITE_P(Plots, TwoRenderers, ::testing::Values(false, true));

}  // namespace
}  // namespace padtool

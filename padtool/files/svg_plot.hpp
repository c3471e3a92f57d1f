#pragma once
// A pad's frequency response as a picture, drawn by gnuplot: padtool writes the plotting
// script, with the data in it, and gnuplot draws it on its standard output in the format the
// file's extension names: .svg (gnuplot's own SVG terminal), .png and .pdf (its cairo
// terminals pngcairo and pdfcairo, which Debian's gnuplot-nox has).
//
//   left axis   the attenuation (dB), and with a tolerance the band its Monte Carlo spreads
//               over (from the lowest to the highest of the reported percentiles); the
//               summary's flatness limits as thin lines about the DC attenuation (about the
//               attenuation asked for, for a pad built for a band)
//   right axis  both return losses (dB), from 0 to kPlotReturnLossTopDb (a better match runs
//               off the top of the picture), and the return-loss limit as a dashed line
//   x axis      frequency, logarithmic or linear as the sweep is spaced, both ends labelled;
//               where the first flat band ends within the sweep, a dotted line marks its edge
//               (for a pad built for a band, the edge of its band on target)
//   legend      below the picture, clear of the traces
//
// gnuplot's SVG writes a dashed curve, or a curve broken where it leaves the picture, as one
// path of several subpaths ("M ... L ... M ... L ..."); ImageMagick strokes the dashes of such
// a path as one line, joining each subpath's end to the next one's start with a straight line
// (and across the whole curve, from its first point to its last), where rsvg draws the
// subpaths apart. padtool writes each subpath as a path of its own, with its own fill='none'
// (gnuplot leaves "no fill" to the group around it) and its data on one line, so every
// renderer draws the same.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "padtool/parts/response_spread.hpp"
#include "padtool/rf/frequency_grid.hpp"
#include "padtool/rf/two_port_figures.hpp"
#include "padtool/text/checked.hpp"

namespace padtool {

inline constexpr Extended kPlotReturnLossTopDb = 60.0_ext;

/// The program that draws, and the Debian package that has it, for the message when it is
/// missing.
inline constexpr const char* kPlotProgram = "gnuplot";
inline constexpr const char* kPlotPackage = "gnuplot-nox";

enum class PlotFormat { kSvg, kPng, kPdf };

/// The extension of a picture's file name, and the format it is drawn in.
struct PlotFileKind {
  std::string_view extension;  // lower case, without the dot
  PlotFormat format;
};

inline constexpr std::array<PlotFileKind, 3> kPlotFileKinds{{
    {.extension = "svg", .format = PlotFormat::kSvg},
    {.extension = "png", .format = PlotFormat::kPng},
    {.extension = "pdf", .format = PlotFormat::kPdf},
}};

/// The format a file name's extension asks for (any case), or none for any other.
std::optional<PlotFormat> plot_format(std::string_view path);

/// The extensions of kPlotFileKinds, for the check of --plot's file name.
std::vector<std::string> plot_extensions();

struct PlotData {
  PlotFormat format = PlotFormat::kSvg;
  std::string title;  // one line
  GridSpacing spacing = GridSpacing::kLogarithmic;
  std::vector<Extended> hz;
  std::vector<TwoPortFigures> points;
  std::optional<AttenuationBand> band;
  std::string band_label;  // "1st to 99th percentile of 10000 trials"
  // The flatness limits lie about it: the DC attenuation, or the attenuation asked for where
  // the pad was built for a band on target.
  Extended limits_about_db = 0.0_ext;
  std::vector<Extended> flatness_db;  // as the summary takes them
  Extended return_loss_limit_db = 0.0_ext;
  std::optional<Extended> band_edge_hz;  // where the first flat band ends within the sweep
};

/// The gnuplot script, data included; it draws to standard output.
std::string gnuplot_script(const PlotData& plot);

/// Runs gnuplot on the script, which draws in `format`: the picture, or why there is none.
Checked<std::string> render_plot(const std::string& script, PlotFormat format);

}  // namespace padtool

#pragma once
// A pad's frequency response as an SVG picture, drawn by gnuplot: padtool writes the plotting
// script, with the data in it, and gnuplot's SVG terminal draws it on its standard output.
//
//   left axis   the attenuation (dB), and with a tolerance the band its Monte Carlo spreads
//               over (from the lowest to the highest of the reported percentiles)
//   right axis  both return losses (dB), from 0 to kPlotReturnLossTopDb; a better match runs
//               off the top of the picture
//   x axis      frequency, logarithmic or linear as the sweep is spaced

#include <optional>
#include <string>
#include <vector>

#include "padtool/engine/response_spread.hpp"
#include "padtool/rf/frequency_grid.hpp"
#include "padtool/rf/two_port_figures.hpp"

namespace padtool {

inline constexpr Extended kPlotReturnLossTopDb = 60.0L;

/// The program that draws, and the Debian package that has it, for the message when it is
/// missing.
inline constexpr const char* kPlotProgram = "gnuplot";
inline constexpr const char* kPlotPackage = "gnuplot-nox";

struct PlotData {
  std::string title;  // one line
  GridSpacing spacing = GridSpacing::kLogarithmic;
  std::vector<Extended> hz;
  std::vector<TwoPortFigures> points;
  std::optional<AttenuationBand> band;
  std::string band_label;  // "1st to 99th percentile of 10000 trials"
};

/// The gnuplot script, data included; it draws to standard output.
std::string gnuplot_script(const PlotData& plot);

struct SvgOutcome {
  std::optional<std::string> svg;
  std::string error;  // one line, when there is no picture
};

/// Runs gnuplot on the script.
SvgOutcome render_svg(const std::string& script);

}  // namespace padtool

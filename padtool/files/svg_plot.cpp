#include "padtool/files/svg_plot.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

#include "padtool/files/child_process.hpp"
#include "padtool/text/number_text.hpp"

namespace padtool {

namespace {

std::string number(Extended value) {
  return significant(value, 10);
}

// A gnuplot string in single quotes, where nothing is special but the quote itself, written
// twice; a line break would end the command, so it becomes a blank.
std::string quoted(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'')
      out += "''";
    else
      out += (c == '\n' || c == '\r') ? ' ' : c;
  }
  return out + "'";
}

// The attenuation axis: the data with a margin, never narrower than 0.2 dB, so a flat
// response sits in the middle of the picture rather than on an empty range.
std::pair<Extended, Extended> attenuation_range(const PlotData& plot) {
  std::vector<Extended> values;
  for (const TwoPortFigures& p : plot.points)
    values.push_back(p.attenuation_db);
  if (plot.band) {
    values.insert(values.end(), plot.band->low_db.begin(), plot.band->low_db.end());
    values.insert(values.end(), plot.band->high_db.begin(), plot.band->high_db.end());
  }
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const Extended margin = std::max((*high - *low) * 0.08L, 0.1L);
  return {*low - margin, *high + margin};
}

void write_setup(std::ostringstream& s, const PlotData& plot) {
  const auto [low, high] = attenuation_range(plot);
  s << "set terminal svg size 900,560 dynamic enhanced font 'sans,12' background rgb 'white'\n"
    << "set title " << quoted(plot.title) << " noenhanced\n"
    << (plot.spacing == GridSpacing::kLogarithmic ? "set logscale x\n" : "")
    << "set format x '%.0s %cHz'\n"
    << "set xlabel 'Frequency'\n"
    << "set ylabel 'Attenuation (dB)'\n"
    << "set y2label 'Return loss (dB)'\n"
    << "set ytics nomirror\nset y2tics\n"
    << "set xrange [" << number(plot.hz.front()) << ":" << number(plot.hz.back()) << "]\n"
    << "set yrange [" << number(low) << ":" << number(high) << "]\n"
    << "set y2range [0:" << number(kPlotReturnLossTopDb) << "]\n"
    << "set grid xtics ytics mxtics\n"
    << "set key bottom left box opaque\n";
}

void write_data(std::ostringstream& s, const PlotData& plot) {
  s << "$response << EOD\n";
  for (std::size_t i = 0; i < plot.points.size(); ++i) {
    const TwoPortFigures& p = plot.points[i];
    s << number(plot.hz[i]) << " " << number(p.attenuation_db) << " " << number(p.return_loss_in_db)
      << " " << number(p.return_loss_out_db) << "\n";
  }
  s << "EOD\n";
  if (!plot.band)
    return;
  s << "$band << EOD\n";
  for (std::size_t i = 0; i < plot.band->hz.size(); ++i)
    s << number(plot.band->hz[i]) << " " << number(plot.band->low_db[i]) << " "
      << number(plot.band->high_db[i]) << "\n";
  s << "EOD\n";
}

}  // namespace

std::string gnuplot_script(const PlotData& plot) {
  std::ostringstream s;
  write_setup(s, plot);
  write_data(s, plot);
  s << "plot ";
  if (plot.band)
    s << "$band using 1:2:3 with filledcurves lc rgb '#b8d4f0' title "
      << quoted("Attenuation, " + plot.band_label) << ", \\\n     ";
  s << "$response using 1:2 with lines lw 2 lc rgb '#1f4e99' title 'Attenuation', \\\n"
    << "     $response using 1:3 axes x1y2 with lines lw 1.5 lc rgb '#c0392b' "
       "title 'Return loss, input', \\\n"
    << "     $response using 1:4 axes x1y2 with lines lw 1.5 dt 2 lc rgb '#27ae60' "
       "title 'Return loss, output'\n";
  return s.str();
}

SvgOutcome render_svg(const std::string& script) {
  const std::string argv[] = {kPlotProgram};
  const ChildOutcome child = run_child(argv, script);
  SvgOutcome outcome;
  if (!child.started) {
    outcome.error =
        child.start_error == ENOENT
            ? std::string("--plot needs ") + kPlotProgram +
                  ", which is not installed (Debian package " + kPlotPackage + ")"
            : std::string("cannot run ") + kPlotProgram + ": " + std::strerror(child.start_error);
    return outcome;
  }
  if (child.exit_status != 0 || child.out.find("</svg>") == std::string::npos) {
    // gnuplot names the fault on the last line it writes before it gives up.
    std::string reason = child.err;
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' '))
      reason.pop_back();
    reason = reason.substr(reason.find_last_of('\n') + 1);
    outcome.error = std::string(kPlotProgram) + " could not draw the plot" +
                    (reason.empty() ? "" : ": " + reason);
    return outcome;
  }
  outcome.svg = child.out;
  return outcome;
}

}  // namespace padtool

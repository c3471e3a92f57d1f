#include "padtool/files/svg_plot.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

#include "padtool/files/child_process.hpp"
#include "padtool/text/file_extension.hpp"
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

// The attenuation axis: the data and the flatness limits with a margin, never narrower than
// 0.2 dB, so a flat response sits in the middle of the picture rather than on an empty range.
std::pair<Extended, Extended> attenuation_range(const PlotData& plot) {
  std::vector<Extended> values;
  for (const TwoPortFigures& p : plot.points)
    values.push_back(p.attenuation_db);
  if (plot.band) {
    values.insert(values.end(), plot.band->low_db.begin(), plot.band->low_db.end());
    values.insert(values.end(), plot.band->high_db.begin(), plot.band->high_db.end());
  }
  for (const Extended within : plot.flatness_db) {
    values.push_back(plot.limits_about_db - within);
    values.push_back(plot.limits_about_db + within);
  }
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const Extended margin = std::max((*high - *low) * 0.08_ext, 0.1_ext);
  return {*low - margin, *high + margin};
}

std::string terminal(PlotFormat format) {
  switch (format) {
    case PlotFormat::kSvg:
      return "svg size 900,640 dynamic enhanced font 'sans,12' background rgb 'white'";
    case PlotFormat::kPng:
      return "pngcairo size 900,640 enhanced font 'sans,10' background rgb 'white'";
    case PlotFormat::kPdf:
      return "pdfcairo size 9in,6.4in enhanced font 'sans,10'";
  }
  return "";
}

// Both ends of the frequency axis carry their frequency, whatever tics fall between: "1 MHz",
// "6 GHz", "2.512 GHz" (four significant digits, no trailing zeros).
std::string end_labels(const PlotData& plot) {
  std::string tics;
  for (const Extended hz : {plot.hz.front(), plot.hz.back()}) {
    std::string text = engineering(hz, "Hz");
    const std::size_t blank = text.find(' ');
    if (text.find('.') < blank) {
      std::size_t last = blank;
      while (text[last - 1] == '0')
        --last;
      if (text[last - 1] == '.')
        --last;
      text.erase(last, blank - last);
    }
    tics += (tics.empty() ? "" : ", ") + quoted(text) + " " + number(hz);
  }
  return "set xtics add (" + tics + ")\n";
}

// The summary's limits: each flatness limit both sides of the attenuation they lie about, and
// the return loss limit, as lines across the picture with their values at the right.
void write_limits(std::ostringstream& s, const PlotData& plot) {
  int tag = 1;
  for (const Extended within : plot.flatness_db)
    for (const int side : {-1, 1}) {
      const Extended db = plot.limits_about_db + side * within;
      s << "set arrow " << tag++ << " from graph 0, first " << number(db) << " to graph 1, first "
        << number(db) << " nohead lw 1 lc rgb '#7b3fa0' front\n";
      s << "set label " << tag++ << " "
        << quoted(std::string(side > 0 ? "+" : "-").append(short_number(within)).append(" dB"))
        << " at graph 1, first " << number(db)
        << " offset -1,0.5 right font ',9' tc rgb '#333333' front\n";
    }
  s << "set arrow " << tag++ << " from graph 0, second " << number(plot.return_loss_limit_db)
    << " to graph 1, second " << number(plot.return_loss_limit_db)
    << " nohead dt 2 lw 1 lc rgb '#8e2a1f' front\n";
  s << "set label " << tag++ << " "
    << quoted("return loss limit " + short_number(plot.return_loss_limit_db) + " dB")
    << " at graph 0, second " << number(plot.return_loss_limit_db)
    << " offset 1,0.5 left font ',9' tc rgb '#333333' front\n";
  if (!plot.band_edge_hz)
    return;
  const std::string edge = number(*plot.band_edge_hz);
  s << "set arrow " << tag++ << " from first " << edge << ", graph 0 to first " << edge
    << ", graph 1 nohead dt 3 lw 1.5 lc rgb '#1f5f8e' front\n";
  s << "set label " << tag << " " << quoted("band edge " + engineering(*plot.band_edge_hz, "Hz"))
    << " at first " << edge << ", graph 1 offset -0.5,-1 right font ',9' tc rgb '#333333' front\n";
}

void write_setup(std::ostringstream& s, const PlotData& plot) {
  const auto [low, high] = attenuation_range(plot);
  s << "set terminal " << terminal(plot.format) << "\n"
    << "set title " << quoted(plot.title) << " noenhanced\n"
    << (plot.spacing == GridSpacing::kLogarithmic ? "set logscale x\n" : "")
    << "set format x '%.0s %cHz'\n"
    << end_labels(plot) << "set xlabel 'Frequency'\n"
    << "set ylabel 'Attenuation (dB)'\n"
    << "set y2label 'Return loss (dB)'\n"
    << "set ytics nomirror\nset y2tics\n"
    << "set xrange [" << number(plot.hz.front()) << ":" << number(plot.hz.back()) << "]\n"
    << "set yrange [" << number(low) << ":" << number(high) << "]\n"
    << "set y2range [0:" << number(kPlotReturnLossTopDb) << "]\n"
    << "set grid xtics ytics mxtics\n"
    << "set key outside below center horizontal maxcols 2 box\n";
  write_limits(s, plot);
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

std::optional<PlotFormat> plot_format(std::string_view path) {
  const std::string extension = file_extension(path);
  for (const PlotFileKind& kind : kPlotFileKinds)
    if (kind.extension == extension)
      return kind.format;
  return std::nullopt;
}

std::vector<std::string> plot_extensions() {
  std::vector<std::string> extensions;
  for (const PlotFileKind& kind : kPlotFileKinds)
    extensions.emplace_back(kind.extension);
  return extensions;
}

namespace {

// One <path> tag (without its closing '>') as every renderer draws it: its data on one line,
// its own fill='none' unless it has a fill, and one element per subpath ("M ... L ..."), since
// a renderer may join the subpaths of a dashed path with straight lines.
std::string plain_path(std::string tag) {
  for (std::size_t c = tag.find_first_of("\n\t"); c != std::string::npos;
       c = tag.find_first_of("\n\t", c))
    tag[c] = ' ';
  if (tag.find(" fill") == std::string::npos)
    tag.insert(6, "fill='none' ");
  const std::size_t data = tag.find("d='");
  const std::size_t data_end = data == std::string::npos ? data : tag.find('\'', data + 3);
  if (data_end == std::string::npos)
    return tag;
  const std::string d = tag.substr(data + 3, data_end - data - 3);
  const std::string before = tag.substr(0, data + 3), after = tag.substr(data_end);
  std::string out;
  for (std::size_t m = d.find('M'); m != std::string::npos;) {
    const std::size_t next = d.find('M', m + 1);
    std::string subpath = d.substr(m, next == std::string::npos ? std::string::npos : next - m);
    while (!subpath.empty() && subpath.back() == ' ')
      subpath.pop_back();
    out += (out.empty() ? "" : ">") + before + subpath + after;
    m = next;
  }
  return out.empty() ? tag : out;
}

// Every path of the picture, after the definitions of its point symbols, made plain.
std::string plain_curves(const std::string& svg) {
  std::string out;
  out.reserve(svg.size() + svg.size() / 16);
  const std::size_t body = svg.find("</defs>");
  std::size_t at = 0;
  for (std::size_t path = svg.find("<path ", body == std::string::npos ? 0 : body);
       path != std::string::npos; path = svg.find("<path ", at)) {
    const std::size_t end = svg.find('>', path);
    if (end == std::string::npos)
      break;
    out.append(svg, at, path - at);
    out += plain_path(svg.substr(path, end - path));
    at = end;
  }
  out.append(svg, at, std::string::npos);
  return out;
}

bool is_picture(const std::string& out, PlotFormat format) {
  switch (format) {
    case PlotFormat::kSvg:
      return out.find("</svg>") != std::string::npos;
    case PlotFormat::kPng:
      return out.rfind("\x89PNG", 0) == 0;
    case PlotFormat::kPdf:
      return out.rfind("%PDF", 0) == 0;
  }
  return false;
}

}  // namespace

Checked<std::string> render_plot(const std::string& script, PlotFormat format) {
  const std::string argv[] = {kPlotProgram};
  const ChildOutcome child = run_child(argv, script);
  if (!child.started)
    return Reason{child.start_error == ENOENT
                      ? std::string("--plot needs ") + kPlotProgram +
                            ", which is not installed (Debian package " + kPlotPackage + ")"
                      : std::string("cannot run ") + kPlotProgram + ": " +
                            std::strerror(child.start_error)};
  if (child.exit_status != 0 || !is_picture(child.out, format)) {
    // gnuplot names the fault on the last line it writes before it gives up.
    std::string reason = child.err;
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' '))
      reason.pop_back();
    reason = reason.substr(reason.find_last_of('\n') + 1);
    return Reason{std::string(kPlotProgram) + " could not draw the plot" +
                  (reason.empty() ? "" : ": " + reason)};
  }
  return format == PlotFormat::kSvg ? plain_curves(child.out) : child.out;
}

}  // namespace padtool

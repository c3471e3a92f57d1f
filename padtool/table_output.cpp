// The table form of a report.
#include <string>
#include <vector>

#include "numeric/number_echo.hpp"
#include "padtool/number_text.hpp"
#include "padtool/percentiles.hpp"
#include "padtool/power_budget.hpp"
#include "padtool/report_output.hpp"
#include "padtool/text_table.hpp"

namespace padtool {

namespace {

using padcalc::format_real;

// The screen's forms: resistors 2 decimals, losses and attenuation 3, shares whole percent.
std::string ohms(Extended r) {
  return format_real(r, 0, 2);
}
std::string db(Extended d) {
  return format_real(d, 0, 3);
}
std::string share(Extended s) {
  return format_real(s, 2, 0) + "%";
}
std::string source_ohms(Extended r) {
  return format_real(r, 0, 1);
}

// One line per port: its resistance, its return loss to 2 decimals, and its VSWR to 3 decimals, or
// "none" when the match has no VSWR.
std::string port_line(const char* label, const PortMatch& m) {
  return std::string(label) + ohms(m.resistance) + " ohm, return loss " +
         format_real(m.return_loss_db, 0, 2) + " dB, VSWR " +
         (m.vswr ? format_real(*m.vswr, 0, 3) : std::string("none"));
}

// The power is converted with watts_to_dbm and printed to 2 decimals.
std::string dbm(Extended watts) {
  return format_real(watts_to_dbm(watts), 0, 2) + " dBm";
}

// Resistor table. Each row gives the name, the exact ohms and the share. The standard label and
// share follow when a standard build exists, and the watts when power is known. An OVER/ok verdict
// appears only when both rating and power are present. A last row gives the load.
void write_resistors(const PadReport& pad, std::ostream& out) {
  const auto& names = resistor_names(pad.exact.topology);
  const NetworkFigures& exact = pad.exact_figures;
  TextTable table;
  std::vector<std::string> head{"", "ohm", "share"};
  if (pad.standard) {
    head.push_back(std::string(e_series_name(pad.standard->series)));
    head.push_back("share");
  }
  if (pad.power)
    head.push_back("watts");
  if (pad.rating && pad.power)
    head.push_back("rating");
  table.add_row(head);
  // There are exactly three resistor rows, matching the three names that write_pad's heading
  // describes for each layout.
  for (int i = 0; i < 3; ++i) {
    std::vector<std::string> row{std::string(names[i]), ohms(pad.exact.resistors[i]),
                                 share(exact.shares_percent[i])};
    if (pad.standard) {
      row.push_back(built_label(pad, i));
      row.push_back(share(pad.standard_figures->shares_percent[i]));
    }
    if (pad.power)
      row.push_back(engineering(pad.power->resistor_watts[i], "W"));
    if (pad.rating && pad.power)
      row.push_back(pad.rating->over_rating[i] ? "OVER" : "ok");
    table.add_row(row);
  }
  // The load row leaves the ohm and standard-value cells blank, so its shares sit under the share
  // headings. It has no rating cell.
  std::vector<std::string> load{"load", "", share(exact.load_share_percent)};
  if (pad.standard) {
    load.push_back("");
    load.push_back(share(pad.standard_figures->load_share_percent));
  }
  if (pad.power)
    load.push_back(engineering(pad.power->load_watts, "W"));
  table.add_row(load);
  out << table.render("  ");
}

void write_power(const PadReport& pad, std::ostream& out) {
  // Input power is printed in watts and in dBm, only when power figures exist.
  if (pad.power)
    out << "  input power " << engineering(pad.power->input_watts, "W") << " ("
        << dbm(pad.power->input_watts) << ")\n";
  if (pad.rating) {
    out << "  rating " << engineering(pad.rating->rating_watts, "W") << " per resistor: ";
    // max_input_watts is empty when no resistor takes power, so the rating gives no limit.
    // Otherwise limiting_resistor indexes the resistor that sets it.
    if (pad.rating->max_input_watts) {
      out << "largest input " << engineering(*pad.rating->max_input_watts, "W") << " ("
          << dbm(*pad.rating->max_input_watts) << "), set by "
          << resistor_names(pad.exact.topology)[*pad.rating->limiting_resistor];
    } else {
      out << "no resistor takes power";
    }
    out << "\n";
  }
}

// Writes one row of five values, each to `decimals` places, under the kReportedPercentiles
// headings.
void write_percentile_row(TextTable& table, const char* label,
                          const std::array<Extended, 5>& values, int decimals) {
  std::vector<std::string> row{label};
  for (const Extended v : values)
    row.push_back(format_real(v, 0, decimals));
  table.add_row(row);
}

void write_tolerance(const PadReport& pad, const Report& report, std::ostream& out) {
  // Nothing is printed without corner figures. With them, the Monte Carlo figures are printed as
  // well.
  if (!pad.corners)
    return;
  const CornerSpread& c = *pad.corners;
  // The tolerance is stored as a fraction, so 0.01 prints as 1 %.
  out << "  tolerance " << short_number(*report.build.tolerance * 100.0L)
      << " %, worst case over the 8 corners:\n";
  TextTable corners;
  corners.add_row({"", "low", "high"});
  corners.add_row({"attenuation dB", db(c.attenuation_db.low), db(c.attenuation_db.high)});
  corners.add_row({"return loss in dB", format_real(c.return_loss_in_db.low, 0, 2),
                   format_real(c.return_loss_in_db.high, 0, 2)});
  corners.add_row({"return loss out dB", format_real(c.return_loss_out_db.low, 0, 2),
                   format_real(c.return_loss_out_db.high, 0, 2)});
  out << corners.render("    ");
  // The Monte Carlo table's columns are the reported percentiles, with one row each for
  // attenuation and for the two return losses.
  const MonteCarloSpread& mc = *pad.monte_carlo;
  out << "  Monte Carlo, " << mc.trials << " trials, seed " << mc.seed
      << ", uniform within the tolerance:\n";
  TextTable table;
  std::vector<std::string> head{"percentile"};
  for (const int p : kReportedPercentiles)
    head.push_back(std::to_string(p));
  table.add_row(head);
  write_percentile_row(table, "attenuation dB", mc.attenuation_db, 3);
  write_percentile_row(table, "return loss in dB", mc.return_loss_in_db, 2);
  write_percentile_row(table, "return loss out dB", mc.return_loss_out_db, 2);
  out << table.render("    ");
}

void write_pad(const PadReport& pad, const Report& report, const DesignStep& step,
               std::ostream& out) {
  // Only the T gets the series-in, series-out, shunt description. Every other topology gets the
  // shunt-in, shunt-out, series one.
  const Topology topology = pad.exact.topology;
  out << "\n"
      << topology_name(topology) << (report.kind == ReportKind::kDesign ? " pad" : " network")
      << (topology == Topology::kT ? " (R1 series in, R2 series out, R3 shunt)"
                                   : " (RA shunt in, RB shunt out, RC series)")
      << "\n";
  write_resistors(pad, out);
  // The designed attenuation and the standard-value error appear only for a design. An analysis
  // names the network instead of the pad.
  if (report.kind == ReportKind::kDesign) {
    out << "  attenuation " << db(step.loss_db) << " dB as designed";
    if (pad.standard) {
      const Extended realised = pad.standard_figures->attenuation_db;
      // The error is the realised minus the designed value. For example, 6.042 - 6 gives an error
      // of 0.042 dB.
      out << "; with " << e_series_name(pad.standard->series) << " values " << db(realised)
          << " dB (error " << signed_fixed(realised - Extended(step.loss_db), 3) << " dB)";
    }
    out << "\n";
  }
  out << port_line("  input port  ", pad.built_figures().input) << "\n";
  out << port_line("  output port ", pad.built_figures().output) << "\n";
  write_power(pad, out);
  write_tolerance(pad, report, out);
  // Each of the pad's notes follows on its own line, after the tolerance figures.
  for (const std::string& note : pad.notes)
    out << "  note: " << note << "\n";
}

void write_header(const Report& report, std::ostream& out) {
  out << (report.kind == ReportKind::kDesign ? "design" : "analyse") << ": source "
      << source_ohms(report.source) << " ohm, load " << source_ohms(report.load) << " ohm";
  // report.steps must hold at least one step, as front() is read unchecked. In a sweep each row
  // prints its own attenuation, so the single figure is left out here.
  const DesignStep& first = report.steps.front();
  if (!report.sweep)
    out << ", attenuation " << db(first.loss_db) << " dB";
  out << "\n";
  out << "minimum loss " << db(first.minimum_loss_db) << " dB, mismatch loss "
      << db(first.mismatch_loss_db) << " dB\n";
  // When minimum_loss is asked and the loss equals the minimum loss, the pad is the minimum-loss
  // match. Otherwise the line states the loss actually designed for.
  if (report.minimum_loss && first.loss_db == first.minimum_loss_db)
    out << "the values apply to the minimum loss matching pad between source and load\n";
  else if (report.minimum_loss)
    out << "the minimum loss lies outside 0.001 to 80 dB: designed for " << db(first.loss_db)
        << " dB\n";
}

// Sweep table: one row per step. Each row gives the exact ohms of every pad's resistors and then,
// with a series, each pad's three standard labels in one cell and its realised dB.
void write_sweep(const Report& report, std::ostream& out) {
  TextTable table;
  std::vector<std::string> head{"dB"};
  // The headings come from the first step's pads, so the columns line up only if every step lists
  // the same pads in the same order.
  for (const PadReport& pad : report.steps.front().pads)
    for (const auto name : resistor_names(pad.exact.topology))
      head.emplace_back(name);
  if (report.series)
    for (const PadReport& pad : report.steps.front().pads) {
      // With a series there are two headings per pad: its labels, named for the topology and
      // series, and its realised dB.
      head.push_back(std::string(topology_name(pad.exact.topology)) + " " +
                     std::string(e_series_name(*report.series)));
      head.push_back(std::string(topology_name(pad.exact.topology)) + " dB");
    }
  table.add_row(head);
  for (const DesignStep& step : report.steps) {
    std::vector<std::string> row{db(step.loss_db)};
    for (const PadReport& pad : step.pads)
      for (const Real r : pad.exact.resistors)
        row.push_back(ohms(r));
    if (report.series)
      for (const PadReport& pad : step.pads) {
        if (pad.standard) {
          row.push_back(built_label(pad, 0) + " " + built_label(pad, 1) + " " +
                        built_label(pad, 2));
          row.push_back(db(pad.standard_figures->attenuation_db));
        } else {
          row.push_back("none");
          row.push_back("");
        }
      }
    table.add_row(row);
  }
  out << "\n" << table.render("");
}

}  // namespace

void write_table(const Report& report, std::ostream& out) {
  write_header(report, out);
  // A sweep prints one table for all steps. Otherwise only the first step's pads are written, each
  // in full.
  if (report.sweep) {
    write_sweep(report, out);
    return;
  }
  const DesignStep& step = report.steps.front();
  for (const PadReport& pad : step.pads)
    write_pad(pad, report, step, out);
}

}  // namespace padtool

/*
 * Writes the tolerance block. A corner table gives the low and high values for each range in the
 * corners group, followed by a note on where return losses can peak. A Monte Carlo table follows,
 * headed by the percentile list, with one row per headed list figure.
 */
#include "padtool/formats/table_tolerance.hpp"

#include <string>
#include <vector>

#include "padtool/formats/table_form.hpp"
#include "padtool/formats/text_table.hpp"
#include "padtool/parts/tolerance_draw.hpp"
#include "padtool/text/number_text.hpp"

namespace padtool {

namespace {

void write_corners(const Figure& tolerance, std::ostream& out) {
  out << "  tolerance " << table_text(tolerance.value_of("percent"), Form::kSetting)
      << " %, worst case over the " << table_text(tolerance.value_of("corner_count"), Form::kPlain)
      << " corners:\n";
  TextTable table;
  table.add_row({"", "low", "high"});
  // Each corner range is a group with low and high members, each written in its own form, and its
  // heading labels the row.
  for (const Figure& range : tolerance.member("corners")->members)
    table.add_row({range.heading, table_text(range.value_of("low"), range.member("low")->form),
                   table_text(range.value_of("high"), range.member("high")->form)});
  out << table.render("    ");
  // The corners bound the attenuation and the low return losses; a return loss peaks where a
  // port meets its reference exactly, which may lie between the corners.
  out << "    the corners bound the attenuation and the low return losses; a return loss can\n"
         "    rise above its high corner between them, as the Monte Carlo may show\n";
}

void write_monte_carlo(const Figure& mc, std::ostream& out) {
  const std::string distribution = table_text(mc.value_of("distribution"), Form::kPlain);
  out << "  Monte Carlo, " << table_text(mc.value_of("trials"), Form::kPlain) << " trials, seed "
      << table_text(mc.value_of("seed"), Form::kPlain) << ", " << distribution
      << (distribution == distribution_name(Distribution::kNormal)
              ? " with the tolerance at " + short_number(kToleranceSigmas) +
                    " sigma, truncated there:\n"
              : std::string(" within the tolerance:\n"));
  TextTable table;
  std::vector<std::string> head{"percentile"};
  for (const Value& p : mc.member("percentiles")->values)
    head.push_back(table_text(p, Form::kPlain));
  table.add_row(head);
  for (const Figure& m : mc.members) {
    // Only headed list figures become rows. Their values sit under the percentile head, so each
    // must have one value per percentile.
    if (m.shape != Shape::kList || m.heading.empty())
      continue;
    std::vector<std::string> row{m.heading};
    for (const Value& v : m.values)
      row.push_back(table_text(v, m.form));
    table.add_row(row);
  }
  out << table.render("    ");
}

}  // namespace

void write_table_tolerance(const Figure& tolerance, std::ostream& out) {
  write_corners(tolerance, out);
  write_monte_carlo(*tolerance.member("monte_carlo"), out);
}

}  // namespace padtool

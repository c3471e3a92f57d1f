/*
 * Writes a pad's frequency response: a summary of the sweep, then a table of selected points. Both
 * read the group by member names. element() chooses between point(k) and values[k] by the figure's
 * shape, so per-point figures and plain lists are indexed the same way. The port columns are found
 * by name prefix, so any number of ports appear.
 */
#include "padtool/formats/table_response.hpp"

#include <string>
#include <vector>

#include "padtool/formats/table_form.hpp"
#include "padtool/formats/text_table.hpp"

namespace padtool {

namespace {

std::string text(const Figure& group, std::string_view name) {
  const Figure* m = group.member(name);
  return m ? table_text(m->values.front(), m->form) : "none";
}

std::string element(const Figure& list, std::size_t k) {
  return table_text(list.shape == Shape::kPerPoint ? list.point(k) : list.values[k], list.form);
}

// The per-port figures of the points, in the group's order: "return_loss_in_db", "vswr_in"...
std::vector<const Figure*> port_lists(const Figure& response, std::string_view prefix) {
  std::vector<const Figure*> lists;
  for (const Figure& m : response.members)
    if (m.shape == Shape::kPerPoint && m.name.rfind(prefix, 0) == 0)
      lists.push_back(&m);
  return lists;
}

// The limit that ends a flat band, as the summary names it.
std::string ending(const std::string& limit) {
  if (limit == "attenuation")
    return "set by the attenuation";
  return std::string("set by the ") + (limit == "return_loss_in" ? "input" : "output") +
         " return loss";
}

void write_summary(const Figure& r, std::ostream& out) {
  const Figure& hz = *r.member("frequency_hz");
  out << "  frequency response, " << text(r, "parts");
  // L and C are printed only when series_henry is a number.
  if (number(r.value_of("series_henry")))
    out << " (L " << text(r, "series_henry") << ", C " << text(r, "parallel_farad") << ")";
  // The first and last entries of the frequency list bound the sweep.
  out << ", " << text(r, "points") << " points, " << element(hz, 0) << " to "
      << element(hz, hz.points.size() - 1) << ":\n";
  out << "    attenuation |S21| " << text(r, "dc_attenuation_db") << " dB at DC, largest departure "
      << text(r, "largest_departure_db") << " dB at " << text(r, "largest_departure_hz") << "\n";
  out << "    worst return loss:";
  const std::string worst = "worst_return_loss_";
  // The separator starts as a single space and becomes ", " after the first port.
  const char* separator = " ";
  for (const Figure& m : r.members) {
    // Only names of the form worst_return_loss_<port>_db pass. For "worst_return_loss_in_db", the
    // stem is "worst_return_loss_in", the port prints as "in" and the frequency is read from
    // "worst_return_loss_in_hz".
    if (m.name.rfind(worst, 0) != 0 || !m.name.ends_with("_db"))
      continue;
    const std::string stem = m.name.substr(0, m.name.size() - 3);
    out << separator << stem.substr(worst.size()) << " "
        << table_text(m.values.front(), m.form, "dB") << " at " << text(r, stem + "_hz");
    separator = ", ";
  }
  out << "\n";
  const Figure& within = *r.member("flat_within_db");
  const Figure& up_to = *r.member("flat_up_to_hz");
  const Figure& whole = *r.member("flat_whole_sweep");
  const Figure& ended_by = *r.member("flat_ended_by");
  // The four flat lists run in parallel, one entry per tolerance in flat_within_db, all read with
  // the same k.
  for (std::size_t k = 0; k < within.values.size(); ++k) {
    out << "    within " << element(within, k) << " dB, return losses above "
        << text(r, "return_loss_limit_db") << " dB: ";
    // An absent up_to means the response is not flat even at the first frequency; otherwise
    // flat_whole_sweep must hold a bool at k.
    if (std::holds_alternative<std::monostate>(up_to.values[k]))
      out << "not even at " << element(hz, 0);
    else if (std::get<bool>(whole.values[k]))
      out << "the whole sweep, to " << element(up_to, k);
    else
      out << "up to " << element(up_to, k);
    if (const auto* limit = std::get_if<std::string>(&ended_by.values[k]))
      out << ", " << ending(*limit);
    out << "\n";
  }
}

void write_points(const Figure& r, std::ostream& out) {
  // The three fixed columns come first, then every return loss column, then every VSWR column.
  std::vector<const Figure*> columns{r.member("frequency_hz"), r.member("attenuation_db"),
                                     r.member("phase_deg")};
  for (const Figure* f : port_lists(r, "return_loss_"))
    columns.push_back(f);
  for (const Figure* f : port_lists(r, "vswr_"))
    columns.push_back(f);
  TextTable table;
  std::vector<std::string> head;
  for (const Figure* f : columns)
    head.push_back(f->heading);
  table.add_row(head);
  // table_points holds indices into the per-point figures, each stored as a uint64.
  for (const Value& index : r.member("table_points")->values) {
    const auto k = static_cast<std::size_t>(std::get<std::uint64_t>(index));
    std::vector<std::string> row;
    for (const Figure* f : columns)
      row.push_back(element(*f, k));
    table.add_row(row);
  }
  out << table.render("    ");
}

}  // namespace

void write_table_response(const Figure& response, std::ostream& out) {
  write_summary(response, out);
  write_points(response, out);
}

}  // namespace padtool

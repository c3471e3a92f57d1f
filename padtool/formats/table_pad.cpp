/*
 * Writes one pad. It prints a title line, then the parts table, whose columns come from a
 * depth-first walk over the pad and its computed groups for headed per-part figures. The
 * attenuation, ports and power lines follow, and then each optional block is handed to its own
 * writer. The order of calls fixes the order of the printed lines. The notes member, and a
 * computed check's failures member, are dereferenced without a test, so they must exist.
 */
#include "padtool/formats/table_pad.hpp"
#include "padtool/formats/table_diagnosis.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "padtool/formats/table_band.hpp"
#include "padtool/formats/table_form.hpp"
#include "padtool/formats/table_response.hpp"
#include "padtool/formats/table_thermal.hpp"
#include "padtool/formats/table_tolerance.hpp"
#include "padtool/formats/text_table.hpp"
#include "padtool/text/number_text.hpp"

namespace padtool {

namespace {

// The per-part figures with a heading, through the pad and its computed groups, in order.
void collect_columns(const Figure& group, std::vector<const Figure*>& columns) {
  // The walk descends only into computed groups and keeps member order, so the columns follow the
  // figures' declaration order.
  for (const Figure& m : group.members) {
    if (m.shape == Shape::kPerPart && !m.heading.empty())
      columns.push_back(&m);
    if (m.shape == Shape::kGroup && m.computed)
      collect_columns(m, columns);
  }
}

std::string cell(const Figure& f, std::size_t part) {
  // Labels, where present, replace the formatted values in the cell.
  return f.labels.empty() ? table_text(f.values[part], f.form) : f.labels[part];
}

void write_parts(const Figure& pad, std::ostream& out) {
  std::vector<const Figure*> columns;
  collect_columns(pad, columns);
  TextTable table;
  std::vector<std::string> head{""}, load{"load"};
  for (const Figure* f : columns) {
    head.push_back(f->heading);
    // A figure with no load value gets an empty cell, so the load row stays aligned with the head.
    load.push_back(f->load ? table_text(*f->load, f->form) : "");
  }
  table.add_row(head);
  // At least one column is needed. The first column's parts name the rows, and every column is
  // indexed with the same i, so each column must hold that many values or labels.
  const std::span<const Part> parts = columns.front()->parts;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::vector<std::string> row{std::string(parts[i].name)};
    for (const Figure* f : columns)
      row.push_back(cell(*f, i));
    table.add_row(row);
  }
  table.add_row(load);
  out << table.render("  ");
}

std::string text_of(const Figure& group, std::string_view name) {
  const Figure* m = group.member(name);
  return m ? table_text(m->values.front(), m->form) : "none";
}

void write_attenuation(const Figure& pad, const Figure& designed_db, std::ostream& out) {
  out << "  attenuation " << table_text(designed_db.values.front(), designed_db.form)
      << " dB as designed";
  const Figure* standard = pad.member("standard");
  if (standard && standard->computed) {
    // The error is dereferenced, so a computed standard group must carry a numeric
    // attenuation_error_db.
    const auto error = number(standard->value_of("attenuation_error_db"));
    out << "; with " << text_of(*standard, "series") << " values "
        << text_of(*standard, "attenuation_db") << " dB (error " << signed_fixed(*error, 3)
        << " dB)";
  }
  out << "\n";
}

// The ports of the network as built: the standard values when chosen, else the exact ones.
void write_ports(const Figure& pad, std::ostream& out) {
  const Figure* standard = pad.member("standard");
  // A computed standard group replaces the pad, so the ports show the values as built.
  const Figure& built = standard && standard->computed ? *standard : pad;
  std::vector<const Figure*> ports;
  std::size_t width = 0;
  for (const Figure& m : built.members)
    if (m.shape == Shape::kGroup && m.member("return_loss_db")) {
      ports.push_back(&m);
      // The extra 5 is the length of " port". For example, "input" and "output" give a width of
      // 11, and each label is padded to 12 characters so that the ohm values line up.
      width = std::max(width, m.name.size() + 5);
    }
  for (const Figure* port : ports) {
    std::string label = port->name + " port";
    label.resize(width + 1, ' ');
    const Figure& loss = *port->member("return_loss_db");
    out << "  " << label << text_of(*port, "ohms") << " ohm, return loss "
        << table_text(loss.values.front(), loss.form, "dB") << ", VSWR " << text_of(*port, "vswr")
        << "\n";
  }
  // The topology's own figures (a splitter's isolation), the single figures with a heading.
  for (const Figure& m : built.members)
    if (m.shape == Shape::kSingle && !m.heading.empty())
      out << "  " << m.heading << " " << table_text(m.values.front(), m.form) << " dB\n";
}

void write_power(const Figure& pad, std::ostream& out) {
  const Figure* power = pad.member("power");
  if (power && power->computed)
    out << "  input power " << text_of(*power, "input_watts") << " ("
        << text_of(*power, "input_dbm") << ")\n";
  const Figure* rating = pad.member("rating");
  if (!rating || !rating->computed)
    return;
  out << "  rating " << text_of(*rating, "rating_watts") << " per resistor: ";
  // A limited_by member is present only when some resistor takes power.
  if (rating->member("limited_by"))
    out << "largest input " << text_of(*rating, "max_input_watts") << " ("
        << text_of(*rating, "max_input_dbm") << "), set by " << text_of(*rating, "limited_by");
  else
    out << "no resistor takes power";
  out << "\n";
}

}  // namespace

void write_table_pad(const Figure& pad, const TablePadContext& context, std::ostream& out) {
  out << "\n"
      << text_of(pad, "topology") << " " << context.noun << " (" << text_of(pad, "caption")
      << ")\n";
  write_parts(pad, out);
  if (context.designed_db)
    write_attenuation(pad, *context.designed_db, out);
  write_ports(pad, out);
  write_power(pad, out);
  // Each block is written only when its group exists and is computed; the diagnosis block needs
  // only to exist.
  if (const Figure* thermal = pad.member("thermal"); thermal && thermal->computed)
    write_table_thermal(*thermal, out);
  if (const Figure* tolerance = pad.member("tolerance"); tolerance && tolerance->computed)
    write_table_tolerance(*tolerance, out);
  if (const Figure* response = pad.member("frequency_response"); response && response->computed)
    write_table_response(*response, out);
  if (const Figure* band = pad.member("band_design"); band && band->computed)
    write_table_band(*band, out);
  if (const Figure* diagnosis = pad.member("diagnosis"))
    write_table_diagnosis(*diagnosis, out);
  for (const Value& note : pad.member("notes")->values)
    out << "  note: " << table_text(note, Form::kPlain) << "\n";
  if (const Figure* check = pad.member("check"); check && check->computed) {
    // An empty failures list prints "passed"; otherwise there is one line per failure.
    if (check->member("failures")->values.empty())
      out << "  check: passed\n";
    for (const Value& failure : check->member("failures")->values)
      out << "  check failed: " << table_text(failure, Form::kPlain) << "\n";
  }
}

}  // namespace padtool

/*
 * Writes a figure tree as a terminal table, as JSON or as CSV, and each member's shape decides
 * where it goes. group_json and add_member_json call each other down the tree: groups become
 * objects, groups of rows become arrays, and per-part figures fill a shared "resistors" array.
 * write_group_table prints singles as aligned "heading: value" lines, calls itself for nested
 * groups and passes groups of rows to write_rows, which fills a TextTable. The CSV writer finds
 * the "states" rows at the top level and under "worst_frequency", puts the run's columns on every
 * state line and writes the header once, before the first state.
 */
#include "padtool/formats/tree_formats.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "padtool/formats/figure_value_json.hpp"
#include "padtool/formats/table_form.hpp"
#include "padtool/formats/text_table.hpp"

namespace padtool {

namespace {

using json = nlohmann::ordered_json;

// Declared ahead because add_member_json and group_json call each other for nested groups.
json group_json(const Figure& group);

void add_member_json(json& object, const Figure& m) {
  if (m.shape == Shape::kGroup) {
    // A group of rows becomes an array of one object per row, an unnamed group merges its keys
    // into `object`, and a named group nests under its name.
    if (m.rows) {
      json rows = json::array();
      for (const Figure& row : m.members)
        rows.push_back(group_json(row));
      object[m.name] = std::move(rows);
    } else if (m.name.empty()) {
      object.update(group_json(m));
    } else {
      object[m.name] = group_json(m);
    }
  } else if (m.shape == Shape::kPerPart) {
    // Every per-part member of one object shares this array. The first creates it with a {"name"}
    // entry per part, and later ones add their own key by index, so a later figure's i-th value
    // lands on the first figure's i-th part.
    json& parts = object["resistors"];
    if (parts.is_null()) {
      parts = json::array();
      for (const Part& part : m.parts)
        parts.push_back({{"name", part.name}});
    }
    for (std::size_t i = 0; i < m.parts.size(); ++i) {
      parts[i][m.name] = figure_value_json(m.values[i], m.form);
      // Labels are indexed like the values, one per part, and the last labelled figure sets
      // "label".
      if (!m.labels.empty())
        parts[i]["label"] = m.labels[i];
    }
  } else if (!m.values.empty()) {
    // Only the first value is written. A perfect match also gets a "<name>_note" key beside it.
    object[m.name] = figure_value_json(m.values.front(), m.form);
    if (is_perfect_match(m.values.front(), m.form))
      object[m.name + "_note"] = perfect_match_note();
  }
}

json group_json(const Figure& group) {
  // Members whose in_json is false are left out, so such members or no members give {}.
  json object = json::object();
  for (const Figure& m : group.members)
    if (m.in_json)
      add_member_json(object, m);
  return object;
}

// A perfect match is an empty cell, an Extended prints through double in fmt's shortest form, a
// flag prints as yes or no, and any other alternative is empty.
std::string csv_text(const Value& value, Form form) {
  if (is_perfect_match(value, form))
    return "";
  if (const auto* x = std::get_if<Extended>(&value))
    return fmt::format("{}", static_cast<double>(*x));
  if (const auto* t = std::get_if<std::string>(&value))
    return *t;
  if (const auto* flag = std::get_if<bool>(&value))
    return *flag ? "yes" : "no";
  if (const auto* n = std::get_if<std::uint64_t>(&value))
    return std::to_string(*n);
  return "";
}

const Figure* rows_named(const Figure& group, std::string_view name) {
  const Figure* f = group.member(name);
  // Null unless the group has a member of that name and that member is a group of rows.
  return f && f->rows ? f : nullptr;
}

// The table's text of a single figure.
std::string cell(const Figure& f) {
  if (f.values.empty())
    return "";
  return table_text(f.values.front(), f.form);
}

// A group of rows as lined-up columns: a heading per member, the per-part figures a column
// per part.
void write_rows(const Figure& rows, std::ostream& out) {
  // The heading comes from the first row's members, so every row is taken to have the same members
  // in the same order. With no rows, not even the heading is printed.
  if (rows.members.empty())
    return;
  TextTable table;
  std::vector<std::string> heading;
  for (const Figure& m : rows.members.front().members) {
    if (m.shape == Shape::kPerPart) {
      for (const Part& p : m.parts)
        heading.push_back(std::string(p.name) + (m.name == "ohms" ? "" : " exact"));
    } else if (m.shape != Shape::kGroup) {
      // Nested groups inside a row take no column.
      heading.push_back(m.heading);
    }
  }
  table.add_row(heading);
  for (const Figure& row : rows.members) {
    std::vector<std::string> cells;
    for (const Figure& m : row.members) {
      if (m.shape == Shape::kPerPart) {
        for (std::size_t i = 0; i < m.values.size(); ++i)
          cells.push_back(m.labels.empty() ? table_text(m.values[i], m.form) : m.labels[i]);
      } else if (m.shape != Shape::kGroup) {
        cells.push_back(cell(m));
      }
    }
    table.add_row(cells);
  }
  // The first column, left-aligned, is the row's first non-group member; the rest are
  // right-aligned.
  out << table.render("  ");
}

void write_group_table(const Figure& group, std::ostream& out, const std::string& title) {
  if (!title.empty())
    out << title << "\n";
  // The singles form one aligned block. A titled group's block is indented two blanks, the
  // untitled top level is not, and deeper groups are indented no further.
  TextTable singles;
  for (const Figure& m : group.members)
    if (m.shape == Shape::kSingle)
      singles.add_row({m.heading + ":", cell(m)});
  out << singles.render(title.empty() ? "" : "  ");
  for (const Figure& m : group.members) {
    if (m.shape != Shape::kGroup)
      continue;
    // Each group follows a blank line. A group of rows gets its name as a bare line, and any other
    // group uses its name as the title of its own block.
    out << "\n";
    if (m.rows) {
      out << m.name << "\n";
      write_rows(m, out);
    } else {
      write_group_table(m, out, m.name);
    }
  }
}

void add_state_columns(std::vector<std::pair<std::string, std::string>>& columns,
                       const Figure& state, const std::string& prefix) {
  // Each single with a column name is read through its first value, so it needs at least one.
  for (const Figure& m : state.members)
    if (m.shape == Shape::kSingle && m.column)
      columns.emplace_back(prefix + *m.column, csv_text(m.values.front(), m.form));
}

}  // namespace

// The flag is ignored; the table has no one-line form.
void write_tree_table(const Figure& tree, std::ostream& out, bool) {
  write_group_table(tree, out, "");
}

void write_tree_json(const Figure& tree, std::ostream& out, bool one_line) {
  // An indent of -1 dumps everything on one line, and 2 indents nested levels by two.
  out << group_json(tree).dump(one_line ? -1 : 2) << "\n";
}

void write_tree_csv(const Figure& tree, std::ostream& out, bool) {
  const Figure* states = rows_named(tree, "states");
  // Without a "states" group of rows, nothing is written.
  if (!states)
    return;
  const Figure* worst = tree.member("worst_frequency");
  // Row k of the worst-frequency states is paired with row k of the states, so it needs at least
  // as many rows.
  const Figure* worst_states = worst ? rows_named(*worst, "states") : nullptr;
  std::vector<std::pair<std::string, std::string>> run;
  // The run's columns are the top-level singles that have a column name and a value, then
  // worst_hz. They are copied to the front of every line.
  for (const Figure& m : tree.members)
    if (m.shape == Shape::kSingle && m.column && !m.values.empty())
      run.emplace_back(*m.column, csv_text(m.values.front(), m.form));
  if (worst)
    if (const Figure* hz = worst->member("hz"))
      run.emplace_back("worst_hz", csv_text(hz->values.front(), hz->form));
  for (std::size_t k = 0; k < states->members.size(); ++k) {
    std::vector<std::pair<std::string, std::string>> columns = run;
    add_state_columns(columns, states->members[k], "");
    if (worst_states)
      add_state_columns(columns, worst_states->members[k], "worst_frequency_");
    std::string line;
    // The header is taken from the first state's columns alone, so later states must give the same
    // columns in the same order to stay under it.
    if (k == 0) {
      for (const auto& [name, text] : columns)
        line += (line.empty() ? "" : ",") + name;
      out << line << "\n";
      line.clear();
    }
    for (const auto& [name, text] : columns)
      line += (&name == &columns.front().first ? "" : ",") + text;
    out << line << "\n";
  }
}

}  // namespace padtool

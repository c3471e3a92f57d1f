#pragma once
// The figures of a report, named once for every format. pad_figures.hpp turns one pad's report
// into a tree of them; every writer (report_writer.hpp) walks that tree, so a figure is named,
// ordered and made optional in one place and the writers only lay it out.
//
// A figure has
//   name     its identity and JSON key ("share_percent"); `in_json` false keeps it out of JSON
//   column   its CSV column, without the prefixes of the groups and part it belongs to
//            ("share_pct" becomes "T_std_R1_share_pct"); none: not a CSV column
//   heading  its label in the table ("share", "attenuation dB")
//   form     the number form the table writes it in (JSON and CSV write every digit)
// and one of five shapes:
//   kSingle   one value
//   kPerPart  one value per part of the pad, in part order, optionally with a parts-list label
//             per part ("22", "wire") and the load's counterpart for the table's load row;
//             JSON gathers a group's per-part figures into one "resistors" array of objects
//             (the part's name, each figure, the label last); CSV writes a column per part
//             (a labelled figure part by part: the label under the part's name, then the value)
//   kList     several values (percentiles, notes); CSV gives each its own column when
//             `element_columns` names them, else joins texts with "; "
//   kPerPoint a number per point of the frequency sweep, in the sweep's order (`points`, in
//             the double precision the sweep is worked out in, NaN where there is none): a
//             JSON list (null for none);
//             with a sweep, CSV writes these alone, a row per frequency and a column per
//             figure (the pad's prefix and the column: "T_attenuation_db"); with no column,
//             a number per Monte Carlo trial, for JSON alone
//   kGroup    figures of its own: a JSON object (or, with an empty name, members of the object
//             around it), a CSV column prefix (`column`), a block of the table. A group that
//             was asked for but not computed for this pad (no standard values for a pad that
//             cannot be built) keeps its members with no values: JSON leaves it out, CSV writes
//             empty columns, the table skips it.
//
// A value may be absent inside a computed group (a VSWR that has no value): JSON writes null,
// CSV an empty field, the table "none". A return loss of a perfect match (port_match.hpp:
// above kPerfectMatchDb) is no figure either: the table writes "perfect", JSON null with a
// note beside it ("<name>_note": perfect_match_note()), CSV an empty field.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "padtool/network/topology.hpp"

namespace padtool {

/// How the table writes a number.
enum class Form {
  kOhms,        // two decimals: "25.97"
  kDecibels,    // three decimals: "10.000"
  kReturnLoss,  // two decimals: "25.76"
  kShare,       // whole percent: "52%"
  kWatts,       // four significant digits with a prefix: "487.8 mW"
  kRatio,       // three decimals: "1.109"
  kDbm,         // two decimals and the unit: "30.00 dBm"
  kSetting,     // as typed, up to six digits: "5"
  kHertz,       // four significant digits with a prefix: "2.512 GHz"
  kHenry,       // likewise: "500.0 pH"
  kFarad,       // likewise: "50.00 fF"
  kDegrees,     // two decimals: "-12.34"
  kCelsius,     // one decimal: "123.4"
  kLimitCheck,  // a flag that a limit is exceeded: "OVER" or "ok"
  kPlain,       // texts, counts, flags as they are
};

using Value = std::variant<std::monostate, Extended, std::string, bool, std::uint64_t>;

enum class Shape { kSingle, kPerPart, kList, kPerPoint, kGroup };

struct Figure {
  std::string name;
  std::optional<std::string> column;
  std::string heading;
  Form form = Form::kPlain;
  Shape shape = Shape::kSingle;
  bool in_json = true;
  std::vector<Value> values;                 // kSingle: one; kPerPart: per part; kList: all
  std::vector<double> points;                // kPerPoint: one per point, NaN: none
  std::span<const Part> parts;               // kPerPart: whose values they are
  std::vector<std::string> labels;           // kPerPart: parts-list labels, or none
  std::optional<Value> load;                 // kPerPart: the load row's entry in the table
  std::vector<std::string> element_columns;  // kList: CSV column suffix per value
  std::vector<Figure> members;               // kGroup
  bool computed = true;                      // kGroup: false: asked for, not computed
  bool rows = false;  // kGroup: its members are groups alike, rows of a table (a step
                      // attenuator's states): JSON an array of objects

  /// The member named `name` of a group, or none.
  const Figure* member(std::string_view name) const;
  /// The single value of the member `name` (absent when there is no such member).
  const Value& value_of(std::string_view name) const;
  /// A kPerPoint figure's value at point `k` (absent where it has none).
  Value point(std::size_t k) const;
};

/// A figure of one value. `column` none: not written to CSV.
Figure single(std::string name, std::optional<std::string> column, Form form, Value value);

/// A group of `members`; `column` is the CSV prefix its members' columns take.
Figure group(std::string name, std::string column, std::vector<Figure> members,
             bool computed = true);

/// `x` as a value, absent when `x` is.
Value maybe(const std::optional<Extended>& x);

/// The value as an extended number, or none.
std::optional<Extended> number(const Value& value);

/// Why JSON writes null for a perfect match: "null: a perfect match, above 100 dB, ...".
std::string perfect_match_note();

/// A return loss of a perfect match (above).
bool is_perfect_match(const Value& value, Form form);

}  // namespace padtool

// The CSV form of a report: one header line and one line per attenuation (one for analyse).
// The columns depend only on the options, so every line of a sweep has the same columns; a
// figure that does not exist for a step (no standard values for a pad with a negative
// resistor) is left empty. Numbers are written with every digit of their double value.
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "padtool/percentiles.hpp"
#include "padtool/power_budget.hpp"
#include "padtool/report_output.hpp"

namespace padtool {

namespace {

using Columns = std::vector<std::pair<std::string, std::string>>;

// `to_chars` with no format gives the shortest text that reads back to the same double. `Extended`
// is narrowed to double first, so any extra precision is dropped. 32 bytes hold the longest such
// form.
std::string num(Extended value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(value));
  return std::string(text, result.ptr);
}

// A field containing a comma, quote or newline is wrapped in quotes with inner quotes doubled:
// a"b,c becomes "a""b,c". Any other field is written as it stands.
std::string field(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos)
    return text;
  std::string quoted = "\"";
  for (const char c : text)
    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Appends name/value pairs to a shared column list and puts the prefix before every name. A
// missing optional becomes an empty value, so the column is still written.
class Row {
 public:
  Row(Columns& columns, std::string prefix) : columns_(columns), prefix_(std::move(prefix)) {}
  void add(const std::string& name, const std::string& value) {
    columns_.emplace_back(prefix_ + name, value);
  }
  void add(const std::string& name, std::optional<Extended> value) {
    add(name, value ? num(*value) : std::string());
  }

 private:
  Columns& columns_;
  std::string prefix_;
};

// With a null `f`, every column is still added with an empty value, so a pad without these figures
// keeps the sweep's column layout. `tag` separates the exact figures ("") from the standard-value
// ones ("std_").
void add_figures(Row& row, const std::string& tag, const NetworkFigures* f,
                 const std::array<std::string_view, 3>& names) {
  auto value = [&](auto get) -> std::optional<Extended> {
    if (!f)
      return std::nullopt;
    return get(*f);
  };
  for (int i = 0; i < 3; ++i)
    row.add(tag + std::string(names[i]) + "_share_pct",
            value([i](const NetworkFigures& x) { return Extended(x.shares_percent[i]); }));
  row.add(tag + "load_share_pct",
          value([](const NetworkFigures& x) { return x.load_share_percent; }));
  row.add(tag + "attenuation_db",
          value([](const NetworkFigures& x) { return Extended(x.attenuation_db); }));
  // The input port is written first, so the in_ columns always come before the out_ columns.
  for (const bool input : {true, false}) {
    const std::string port = input ? "in_" : "out_";
    auto pick = [input](const NetworkFigures& x) -> const PortMatch& {
      return input ? x.input : x.output;
    };
    row.add(tag + port + "ohm", value([&](const NetworkFigures& x) { return pick(x).resistance; }));
    row.add(tag + port + "return_loss_db",
            value([&](const NetworkFigures& x) { return pick(x).return_loss_db; }));
    row.add(tag + port + "vswr", f ? pick(*f).vswr : std::nullopt);
  }
}

// Every column of this pad is prefixed with its topology's name and an underscore. This keeps two
// pads of one step apart.
void add_pad(Columns& columns, const PadReport& pad, const Report& report, Real loss_db) {
  const auto& names = resistor_names(pad.exact.topology);
  Row row(columns, std::string(topology_name(pad.exact.topology)) + "_");
  for (int i = 0; i < 3; ++i)
    row.add(std::string(names[i]) + "_ohm", Extended(pad.exact.resistors[i]));
  add_figures(row, "", &pad.exact_figures, names);

  // The standard-value columns appear whenever series are requested, even when this pad has no
  // standard choice. Their values are then empty.
  if (report.series) {
    const StandardChoice* s = pad.standard ? &*pad.standard : nullptr;
    for (int i = 0; i < 3; ++i) {
      row.add("std_" + std::string(names[i]), s ? built_label(pad, i) : std::string());
      row.add("std_" + std::string(names[i]) + "_ohm",
              s ? std::optional<Extended>(s->network.resistors[i]) : std::nullopt);
    }
    add_figures(row, "std_", pad.standard_figures ? &*pad.standard_figures : nullptr, names);
    // The error is the standard network's attenuation minus the step's loss: 10.12 dB built
    // against 10 dB asked gives 0.12.
    row.add("std_error_db",
            pad.standard_figures
                ? std::optional<Extended>(Extended(pad.standard_figures->attenuation_db) - loss_db)
                : std::nullopt);
  }
  const BuildOptions& build = report.build;
  if (build.power_watts) {
    const PowerBudget* p = pad.power ? &*pad.power : nullptr;
    row.add("input_watts", p ? std::optional<Extended>(p->input_watts) : std::nullopt);
    for (int i = 0; i < 3; ++i)
      row.add(std::string(names[i]) + "_watts",
              p ? std::optional<Extended>(p->resistor_watts[i]) : std::nullopt);
    row.add("load_watts", p ? std::optional<Extended>(p->load_watts) : std::nullopt);
  }
  if (build.rating_watts) {
    const PowerRating* r = pad.rating ? &*pad.rating : nullptr;
    // The per-resistor over-rating flags need the power columns as well. With a rating alone, only
    // max_input_watts is written.
    if (build.power_watts)
      for (int i = 0; i < 3; ++i)
        row.add(std::string(names[i]) + "_over_rating",
                r ? std::string(r->over_rating[i] ? "yes" : "no") : std::string());
    row.add("max_input_watts", r ? r->max_input_watts : std::nullopt);
  }
  if (build.tolerance) {
    const CornerSpread* c = pad.corners ? &*pad.corners : nullptr;
    const std::pair<const char*, const Range*> ranges[] = {
        {"attenuation_db", c ? &c->attenuation_db : nullptr},
        {"in_return_loss_db", c ? &c->return_loss_in_db : nullptr},
        {"out_return_loss_db", c ? &c->return_loss_out_db : nullptr}};
    for (const auto& [name, range] : ranges) {
      row.add(std::string("tol_") + name + "_low",
              range ? std::optional<Extended>(range->low) : std::nullopt);
      row.add(std::string("tol_") + name + "_high",
              range ? std::optional<Extended>(range->high) : std::nullopt);
    }
    const MonteCarloSpread* mc = pad.monte_carlo ? &*pad.monte_carlo : nullptr;
    const std::pair<const char*, const std::array<Extended, 5>*> spreads[] = {
        {"attenuation_db", mc ? &mc->attenuation_db : nullptr},
        {"in_return_loss_db", mc ? &mc->return_loss_in_db : nullptr},
        {"out_return_loss_db", mc ? &mc->return_loss_out_db : nullptr}};
    // One column per reported percentile, named by its number, e.g. mc_attenuation_db_p50.
    for (const auto& [name, values] : spreads)
      for (std::size_t k = 0; k < kReportedPercentiles.size(); ++k)
        row.add(std::string("mc_") + name + "_p" + std::to_string(kReportedPercentiles[k]),
                values ? std::optional<Extended>((*values)[k]) : std::nullopt);
  }
  // Notes are joined with "; ". A pad without notes still gets the column, left empty.
  std::string notes;
  for (const std::string& note : pad.notes)
    notes += (notes.empty() ? "" : "; ") + note;
  row.add("notes", notes);
}

// The step's shared columns come first, then each pad's columns in `step.pads` order. The loss
// column is named loss_db for a design and attenuation_db otherwise.
Columns step_columns(const DesignStep& step, const Report& report) {
  Columns columns;
  Row row(columns, "");
  row.add("source_ohm", Extended(report.source));
  row.add("load_ohm", Extended(report.load));
  row.add(report.kind == ReportKind::kDesign ? "loss_db" : "attenuation_db",
          Extended(step.loss_db));
  row.add("minimum_loss_db", Extended(step.minimum_loss_db));
  row.add("mismatch_loss_db", Extended(step.mismatch_loss_db));
  for (const PadReport& pad : step.pads)
    add_pad(columns, pad, report, step.loss_db);
  return columns;
}

// `names` picks the header (column names) or the data line (values).
void write_line(const Columns& columns, bool names, std::ostream& out) {
  for (std::size_t i = 0; i < columns.size(); ++i)
    out << (i ? "," : "") << field(names ? columns[i].first : columns[i].second);
  out << "\n";
}

}  // namespace

// The header is taken from the first step's columns, which is only right because every step has
// the same columns. With no steps, nothing is written, not even a header.
void write_csv(const Report& report, std::ostream& out) {
  bool header = true;
  for (const DesignStep& step : report.steps) {
    const Columns columns = step_columns(step, report);
    if (header)
      write_line(columns, true, out);
    header = false;
    write_line(columns, false, out);
  }
}

}  // namespace padtool

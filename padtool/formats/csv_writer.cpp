// The CSV form of a report: one header line and one line per attenuation (one for analyse).
// The columns depend only on the options, so every line of a sweep has the same columns; a
// figure that does not exist for a step (no standard values for a pad with a negative
// resistor) is left empty. Numbers are written with every digit of their double value, in the
// shortest form that reads back to it: the same bytes from every build, WebAssembly included.
//
// A figure's column is its groups' prefixes ("T_", "std_") and its own column; a per-part
// figure takes the part's name before it ("T_R1_share_pct"), a labelled one writes the label
// under the part's name first ("T_std_R1", "T_std_R1_ohm").
//
// With a frequency sweep (--freq) the CSV is the sweep, as a spreadsheet or a plotting library
// takes it: a line per frequency, its first column frequency_hz, then every pad's per-point
// figures (the pad's prefix and the figure's column: "T_attenuation_db", "Pi_s21_re"). A
// sweep of the attenuation as well puts loss_db first and repeats the frequencies for each
// attenuation. The design's other figures are in the table and the JSON.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "padtool/formats/output_formats.hpp"

namespace padtool {

namespace {

using Columns = std::vector<std::pair<std::string, std::string>>;

// The shortest digits that read back to the double, the closest to it where several are as short
// (fmt's Dragonbox); fixed notation up to 16 integer digits ("2238000000", "0.0001"), exponent
// notation beyond ("1e+16", "1e-05").
void append_number(std::string& line, double x) {
  fmt::format_to(std::back_inserter(line), "{}", x);
}

// A perfect match, like an absent value, is an empty field (figure.hpp).
std::string text(const Value& value, Form form = Form::kPlain) {
  if (is_perfect_match(value, form))
    return "";
  if (const auto* x = std::get_if<Extended>(&value)) {
    std::string digits;
    append_number(digits, static_cast<double>(*x));
    return digits;
  }
  if (const auto* t = std::get_if<std::string>(&value))
    return *t;
  if (const auto* flag = std::get_if<bool>(&value))
    return *flag ? "yes" : "no";
  if (const auto* count = std::get_if<std::uint64_t>(&value))
    return std::to_string(*count);
  return "";
}

std::string field(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos)
    return text;
  std::string quoted = "\"";
  for (const char c : text)
    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

void add_per_part(Columns& columns, const std::string& prefix, const Figure& f) {
  for (std::size_t i = 0; i < f.parts.size(); ++i) {
    const std::string part = prefix + std::string(f.parts[i].name);
    if (!f.labels.empty())
      columns.emplace_back(part, f.labels[i]);
    columns.emplace_back(part + "_" + *f.column, text(f.values[i], f.form));
  }
}

void add_list(Columns& columns, const std::string& prefix, const Figure& f) {
  if (f.element_columns.empty()) {
    std::string joined;
    for (const Value& v : f.values)
      joined += (joined.empty() ? "" : "; ") + text(v, f.form);
    columns.emplace_back(prefix + *f.column, joined);
    return;
  }
  for (std::size_t k = 0; k < f.values.size(); ++k)
    columns.emplace_back(prefix + *f.column + f.element_columns[k], text(f.values[k], f.form));
}

void add_group(Columns& columns, const std::string& prefix, const Figure& group) {
  for (const Figure& m : group.members) {
    if (!m.column)
      continue;
    switch (m.shape) {
      case Shape::kSingle:
        columns.emplace_back(prefix + *m.column, text(m.values.front(), m.form));
        break;
      case Shape::kPerPart:
        add_per_part(columns, prefix, m);
        break;
      case Shape::kList:
        add_list(columns, prefix, m);
        break;
      case Shape::kPerPoint:
        break;  // the sweep's own layout
      case Shape::kGroup:
        add_group(columns, prefix + *m.column, m);
        break;
    }
  }
}

class CsvWriter : public ReportWriter {
 public:
  explicit CsvWriter(std::ostream& out) : out_(out) {}

  void begin_report(const Figure& run, const Report&) override {
    run_columns_.clear();
    add_group(run_columns_, "", run);
  }
  // Every line: the run's terminations, the step's own figures (its attenuation), the run's
  // other figures (the losses between source and load), then each pad's.
  void begin_step(const Figure& figures, const DesignStep&) override {
    columns_ = run_columns_;
    const auto after = std::find_if(columns_.begin(), columns_.end(),
                                    [](const auto& c) { return c.first == "load_ohm"; });
    Columns step;
    add_group(step, "", figures);
    columns_.insert(after == columns_.end() ? after : after + 1, step.begin(), step.end());
  }
  void pad(const Figure& figures, const PadReport&) override {
    add_group(columns_, *figures.column, figures);
  }
  void end_step() override {
    if (!header_written_)
      write_line(true);
    header_written_ = true;
    write_line(false);
  }
  void end_report() override {}

 private:
  void write_line(bool names) {
    for (std::size_t i = 0; i < columns_.size(); ++i)
      out_ << (i ? "," : "") << field(names ? columns_[i].first : columns_[i].second);
    out_ << "\n";
  }

  std::ostream& out_;
  Columns run_columns_;
  Columns columns_;
  bool header_written_ = false;
};

// A column of the sweep's table: its name and a number per point (NaN: no value there).
struct PointColumn {
  std::string name;
  std::vector<double> values;
};

void add_point_columns(std::vector<PointColumn>& columns, const std::string& prefix,
                       const Figure& group) {
  for (const Figure& m : group.members) {
    if (m.shape == Shape::kGroup)
      add_point_columns(columns, prefix, m);
    else if (m.shape == Shape::kPerPoint && m.column && m.name != "frequency_hz")
      columns.push_back({prefix + *m.column, m.points});
  }
}

class CsvSweepWriter : public ReportWriter {
 public:
  explicit CsvSweepWriter(std::ostream& out) : out_(out) {}

  void begin_report(const Figure&, const Report& report) override {
    hz_ = report.options.rf->frequencies();
    loss_column_ = report.steps.size() > 1;
  }
  void begin_step(const Figure&, const DesignStep& step) override {
    loss_db_ = static_cast<double>(step.loss_db);
    columns_.clear();
  }
  void pad(const Figure& figures, const PadReport&) override {
    add_point_columns(columns_, *figures.column, figures);
  }
  void end_step() override {
    std::string text;
    if (!header_written_) {
      text = loss_column_ ? "loss_db,frequency_hz" : "frequency_hz";
      for (const PointColumn& column : columns_)
        text.append(",").append(field(column.name));
      text += '\n';
      header_written_ = true;
    }
    // Written a few lines at a time: the text of a long sweep never has to be held whole.
    constexpr std::size_t kChunk = 1 << 15;
    text.reserve(2 * kChunk);
    for (std::size_t p = 0; p < hz_.size(); ++p) {
      if (loss_column_) {
        append_number(text, loss_db_);
        text += ',';
      }
      append_number(text, static_cast<double>(hz_[p]));
      for (const PointColumn& column : columns_) {
        text += ',';
        if (!std::isnan(column.values[p]))
          append_number(text, column.values[p]);
      }
      text += '\n';
      if (text.size() >= kChunk || p + 1 == hz_.size()) {
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
      }
    }
  }
  void end_report() override {}

 private:
  std::ostream& out_;
  std::vector<Extended> hz_;
  bool loss_column_ = false;
  double loss_db_ = 0.0;
  std::vector<PointColumn> columns_;
  bool header_written_ = false;
};

// The layout follows the report: a sweep's table when it has a frequency response.
class CsvChoice : public ReportWriter {
 public:
  explicit CsvChoice(std::ostream& out) : out_(out) {}

  void begin_report(const Figure& run, const Report& report) override {
    if (report.options.rf)
      chosen_ = std::make_unique<CsvSweepWriter>(out_);
    else
      chosen_ = std::make_unique<CsvWriter>(out_);
    chosen_->begin_report(run, report);
  }
  void begin_step(const Figure& figures, const DesignStep& step) override {
    chosen_->begin_step(figures, step);
  }
  void pad(const Figure& figures, const PadReport& pad) override { chosen_->pad(figures, pad); }
  void end_step() override { chosen_->end_step(); }
  void end_report() override { chosen_->end_report(); }

 private:
  std::ostream& out_;
  std::unique_ptr<ReportWriter> chosen_;
};

}  // namespace

std::unique_ptr<ReportWriter> csv_writer(std::ostream& out) {
  return std::make_unique<CsvChoice>(out);
}

}  // namespace padtool

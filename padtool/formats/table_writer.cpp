// The table form of a report, for a person at a terminal: a heading with source, load and the
// losses between them, then each pad (table_pad.hpp), or for a sweep one row per attenuation
// with every pad's exact values (and, with --series, its standard values and their
// attenuation).
#include <ostream>
#include <string>
#include <vector>

#include "numeric/number_echo.hpp"
#include "padtool/formats/output_formats.hpp"
#include "padtool/formats/table_form.hpp"
#include "padtool/formats/table_pad.hpp"
#include "padtool/formats/text_table.hpp"
#include "padtool/text/number_text.hpp"
#include "state/value_limits.hpp"

namespace padtool {

namespace {

std::string db(Extended x) {
  return table_text(x, Form::kDecibels);
}

std::string source_ohms(Extended r) {
  return padcalc::format_real(r, 0, 1);
}

void write_heading(const Report& report, std::ostream& out) {
  const DesignStep& first = report.steps.front();
  if (report.kind == ReportKind::kSplitter) {
    out << "splitter: " << source_ohms(report.load) << " ohm, " << report.ways
        << " ways, loss to each output " << db(first.loss_db) << " dB\n";
    return;
  }
  out << command_name(report.kind) << ": source " << source_ohms(report.source) << " ohm, load "
      << source_ohms(report.load) << " ohm";
  if (!report.sweep)
    out << ", attenuation " << db(first.loss_db) << " dB";
  out << "\n";
  out << "minimum loss " << db(first.minimum_loss_db) << " dB, mismatch loss "
      << db(first.mismatch_loss_db) << " dB\n";
  if (report.minimum_loss && first.loss_db == first.minimum_loss_db)
    out << "the values apply to the minimum loss matching pad between source and load\n";
  else if (report.minimum_loss)
    out << "the minimum loss lies outside " << limit_text(padcalc::kLowestAttenuation) << " to "
        << limit_text(padcalc::kHighestAttenuation) << " dB: designed for " << db(first.loss_db)
        << " dB\n";
}

// A sweep's row of one attenuation, and its heading from the first.
class SweepRow {
 public:
  void add_pad(const Figure& pad, const std::optional<ESeries>& series) {
    const Figure& ohms = *pad.member("ohms");
    const std::string topology = table_text(pad.value_of("topology"), Form::kPlain);
    for (std::size_t i = 0; i < ohms.parts.size(); ++i) {
      head_.emplace_back(ohms.parts[i].name);
      cells_.push_back(table_text(ohms.values[i], Form::kOhms));
    }
    if (!series)
      return;
    standard_head_.push_back(topology + " " + std::string(e_series_name(*series)));
    standard_head_.push_back(topology + " dB");
    const Figure& standard = *pad.member("standard");
    if (!standard.computed) {
      standard_cells_.insert(standard_cells_.end(), {"none", ""});
      return;
    }
    std::string labels;
    for (const std::string& label : standard.member("ohms")->labels)
      labels += (labels.empty() ? "" : " ") + label;
    standard_cells_.push_back(labels);
    standard_cells_.push_back(db(*number(standard.value_of("attenuation_db"))));
  }
  std::vector<std::string> head() const { return joined({"dB"}, head_, standard_head_); }
  std::vector<std::string> cells(Real loss_db) const {
    return joined({db(loss_db)}, cells_, standard_cells_);
  }

 private:
  static std::vector<std::string> joined(std::vector<std::string> a,
                                         const std::vector<std::string>& b,
                                         const std::vector<std::string>& c) {
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
  }
  std::vector<std::string> head_, cells_, standard_head_, standard_cells_;
};

class TableWriter : public ReportWriter {
 public:
  explicit TableWriter(std::ostream& out) : out_(out) {}

  void begin_report(const Report& report) override {
    report_ = &report;
    write_heading(report, out_);
  }
  void begin_step(const DesignStep& step) override {
    step_ = &step;
    row_ = SweepRow();
  }
  void pad(const Figure& figures, const PadReport&) override {
    if (report_->sweep)
      row_.add_pad(figures, report_->series);
    else
      write_table_pad(figures, {report_->kind != ReportKind::kAnalyse, step_->loss_db}, out_);
  }
  void end_step() override {
    if (!report_->sweep)
      return;
    if (!sweep_rows_)
      sweep_.add_row(row_.head());
    sweep_.add_row(row_.cells(step_->loss_db));
    sweep_rows_ = true;
  }
  void end_report() override {
    if (sweep_rows_)
      out_ << "\n" << sweep_.render("");
  }

 private:
  std::ostream& out_;
  const Report* report_ = nullptr;
  const DesignStep* step_ = nullptr;
  SweepRow row_;
  TextTable sweep_;
  bool sweep_rows_ = false;
};

}  // namespace

std::unique_ptr<ReportWriter> table_writer(std::ostream& out) {
  return std::make_unique<TableWriter>(out);
}

}  // namespace padtool

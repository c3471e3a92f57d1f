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

// Decibels are written in the kDecibels form, with three decimals.
std::string db(Extended x) {
  return table_text(x, Form::kDecibels);
}

std::string ohms(const Figure& run, std::string_view name) {
  // The named value must be a number; it is written with one decimal.
  return padcalc::format_real(*number(run.value_of(name)), 0, 1);
}

std::string text(const Figure& group, std::string_view name) {
  return table_text(group.value_of(name), Form::kPlain);
}

// The run's figures (run_figures.hpp) and the first step's attenuation: a splitter's outputs
// and the loss to each, else the terminations, the attenuation of a single step and the losses
// between source and load.
void write_heading(const Figure& run, const Figure& step, bool sweep, std::ostream& out) {
  // The first value of the step's loss figure must be numeric; the heading depends on it.
  const Extended loss_db = *number(step_loss(step).values.front());
  // A ways member marks a splitter, whose heading ends here without the minimum-loss lines.
  if (run.member("ways")) {
    out << text(run, "command") << ": " << ohms(run, "load_ohms") << " ohm, " << text(run, "ways")
        << " ways, loss to each output " << db(loss_db) << " dB\n";
    return;
  }
  out << text(run, "command") << ": source " << ohms(run, "source_ohms") << " ohm, load "
      << ohms(run, "load_ohms") << " ohm";
  // A sweep omits the attenuation here because each of its rows carries its own.
  if (!sweep)
    out << ", attenuation " << db(loss_db) << " dB";
  out << "\n";
  const Extended minimum_loss_db = *number(run.value_of("minimum_loss_db"));
  out << "minimum loss " << db(minimum_loss_db) << " dB, mismatch loss "
      << db(*number(run.value_of("mismatch_loss_db"))) << " dB\n";
  const Value& minimum_loss_pad = run.value_of("minimum_loss_pad");
  // The matching-pad line is written only when minimum_loss_pad holds a true bool.
  if (!std::holds_alternative<bool>(minimum_loss_pad) || !std::get<bool>(minimum_loss_pad))
    return;
  // An exact equality with the minimum loss selects the first sentence; otherwise the minimum is
  // reported as lying outside the attenuation limits, along with the loss designed for.
  if (loss_db == minimum_loss_db)
    out << "the values apply to the minimum loss matching pad between source and load\n";
  else
    out << "the minimum loss lies outside " << limit_text(padcalc::kLowestAttenuation) << " to "
        << limit_text(padcalc::kHighestAttenuation) << " dB: designed for " << db(loss_db)
        << " dB\n";
}

// A sweep's row of one attenuation, and its heading from the first.
class SweepRow {
 public:
  // The head and the cells grow together. Each pad adds one column per resistor and, with a
  // series, two more: its labels joined by spaces and its standard attenuation. An uncomputed
  // standard group gives "none" and an empty cell, so the columns stay aligned.
  void add_pad(const Figure& pad, const std::optional<std::string>& series) {
    const Figure& ohms = *pad.member("ohms");
    const std::string topology = table_text(pad.value_of("topology"), Form::kPlain);
    for (std::size_t i = 0; i < ohms.parts.size(); ++i) {
      head_.emplace_back(ohms.parts[i].name);
      cells_.push_back(table_text(ohms.values[i], Form::kOhms));
    }
    if (!series)
      return;
    standard_head_.push_back(topology + " " + *series);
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
  // The head begins with "dB" and the cells with the step's loss, so all exact columns come before
  // the standard ones.
  std::vector<std::string> head() const { return joined({"dB"}, head_, standard_head_); }
  std::vector<std::string> cells(Extended loss_db) const {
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

  // Must be called before begin_step, which dereferences run_.
  void begin_report(const Figure& run, const Report& report) override {
    run_ = &run;
    sweep_run_ = report.sweep;
    if (run.member("series"))
      series_ = text(run, "series");
    pad_noun_ = text(run, "pad_noun");
  }
  void begin_step(const Figure& figures, const DesignStep&) override {
    // The heading is written once, from the first step's figures.
    if (!heading_written_)
      write_heading(*run_, figures, sweep_run_, out_);
    heading_written_ = true;
    step_ = &figures;
    // The row is reset for each step, so it holds only that step's pads.
    row_ = SweepRow();
  }
  void pad(const Figure& figures, const PadReport&) override {
    if (sweep_run_)
      row_.add_pad(figures, series_);
    else
      write_table_pad(figures, {pad_noun_, step_->member("loss_db")}, out_);
  }
  void end_step() override {
    if (!sweep_run_)
      return;
    // The head row is taken only from the first step, so every later step must add the same pads
    // in the same order to line up.
    if (!sweep_rows_)
      sweep_.add_row(row_.head());
    sweep_.add_row(row_.cells(*number(step_loss(*step_).values.front())));
    sweep_rows_ = true;
  }
  void end_report() override {
    // The sweep table is printed only at the end, once every step has added its row.
    if (sweep_rows_)
      out_ << "\n" << sweep_.render("");
  }

 private:
  std::ostream& out_;
  const Figure* run_ = nullptr;
  bool sweep_run_ = false;
  std::optional<std::string> series_;
  std::string pad_noun_;
  bool heading_written_ = false;
  const Figure* step_ = nullptr;
  SweepRow row_;
  TextTable sweep_;
  bool sweep_rows_ = false;
};

}  // namespace

std::unique_ptr<ReportWriter> table_writer(std::ostream& out) {
  return std::make_unique<TableWriter>(out);
}

}  // namespace padtool

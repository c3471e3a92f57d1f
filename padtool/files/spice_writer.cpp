// The netlist of a report (spice_netlist.hpp): every pad of the first attenuation that can be
// built, with the values it is built from (the standard values when chosen, else the exact
// ones). A pad with a negative resistor has no place in it.
#include <sstream>
#include <vector>

#include "numeric/number_echo.hpp"
#include "padtool/files/spice_netlist.hpp"
#include "padtool/files/spice_writer.hpp"
#include "padtool/formats/table_form.hpp"

namespace padtool {

namespace {

std::string text(const Figure& group, std::string_view name) {
  return table_text(group.value_of(name), Form::kPlain);
}

std::string ohms(const Figure& run, std::string_view name) {
  return padcalc::format_real(*number(run.value_of(name)), 0, 1);
}

// "T pad, E24 values, 20.010 dB": the pad, the values it is built from (the standard ones, or
// the run's: "exact", "given"), its attenuation.
std::string describe(const Figure& figures, const std::string& values) {
  const Figure* standard = figures.member("standard");
  const bool chosen = standard && standard->computed;
  std::string text = table_text(figures.value_of("topology"), Form::kPlain) + " pad, ";
  text += chosen ? table_text(standard->value_of("series"), Form::kPlain) + " values"
                 : values + " values";
  const Figure& built = chosen ? *standard : figures;
  return text + ", " + table_text(built.value_of("attenuation_db"), Form::kDecibels) + " dB";
}

class SpiceWriter : public ReportWriter {
 public:
  explicit SpiceWriter(std::ostream& out) : out_(out) {}

  void begin_report(const Figure& run, const Report& report) override {
    rf_ = report.options.rf;
    values_ = text(run, "values");
    title_ = "padtool " + text(run, "title") + ": source " + ohms(run, "source_ohms") +
             " ohm, load " + ohms(run, "load_ohms") + " ohm";
  }
  void begin_step(const Figure&, const DesignStep&) override {}
  void pad(const Figure& figures, const PadReport& pad) override {
    if (first_step_ && pad.buildable())
      pads_.push_back({pad.built(), describe(figures, values_),
                       pad.standard ? pad.standard->values : std::vector<std::optional<Leg>>{},
                       pad.part_builds(),
                       pad.band ? pad.band->best.parasitics() : std::vector<Parasitics>{},
                       pad.band ? pad.band->best.capacitor : std::nullopt});
  }
  void end_step() override { first_step_ = false; }
  void end_report() override { out_ << spice_netlist(pads_, title_, rf_); }

 private:
  std::ostream& out_;
  std::string values_;
  bool first_step_ = true;
  std::string title_;
  std::vector<SpicePad> pads_;
  std::optional<RfOptions> rf_;
};

}  // namespace

std::unique_ptr<ReportWriter> spice_writer(std::ostream& out) {
  return std::make_unique<SpiceWriter>(out);
}

}  // namespace padtool

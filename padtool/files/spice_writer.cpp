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

// "T pad, E24 values, 20.010 dB": the pad, the values it is built from, its attenuation.
std::string describe(const Figure& figures, bool design) {
  const Figure* standard = figures.member("standard");
  const bool chosen = standard && standard->computed;
  std::string text = table_text(figures.value_of("topology"), Form::kPlain) + " pad, ";
  text += chosen ? table_text(standard->value_of("series"), Form::kPlain) + " values"
                 : std::string(design ? "exact values" : "given values");
  const Figure& built = chosen ? *standard : figures;
  return text + ", " + table_text(built.value_of("attenuation_db"), Form::kDecibels) + " dB";
}

class SpiceWriter : public ReportWriter {
 public:
  explicit SpiceWriter(std::ostream& out) : out_(out) {}

  void begin_report(const Report& report) override {
    rf_ = report.options.rf;
    design_ = report.kind != ReportKind::kAnalyse;
    title_ = "padtool " + std::string(design_ ? command_name(report.kind) : "analysis") +
             ": source " + padcalc::format_real(report.source, 0, 1) + " ohm, load " +
             padcalc::format_real(report.load, 0, 1) + " ohm";
  }
  void begin_step(const DesignStep&) override {}
  void pad(const Figure& figures, const PadReport& pad) override {
    if (first_step_ && pad.buildable())
      pads_.push_back({pad.built(), describe(figures, design_),
                       pad.standard ? pad.standard->values : std::vector<std::optional<Leg>>{},
                       pad.part_builds(),
                       pad.band ? pad.band->best.parasitics() : std::vector<Parasitics>{},
                       pad.band ? pad.band->best.capacitor : std::nullopt});
  }
  void end_step() override { first_step_ = false; }
  void end_report() override { out_ << spice_netlist(pads_, title_, rf_); }

 private:
  std::ostream& out_;
  bool design_ = true;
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

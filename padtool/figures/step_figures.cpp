/*
 * Lays out a step report as named figures: the plan's terminations and switch values, the input
 * power, the DC summary of the states, the hottest part, one row per section, the states at DC,
 * and, when present, the worst frequency and the leakage warnings. Small builders give each figure
 * a heading made from its name, and rows marks a group whose members are laid out as rows. Section
 * indices held from zero are shown counting from one.
 */
#include "padtool/figures/step_figures.hpp"

#include <string>
#include <utility>

namespace padtool {

namespace {

// The table's label of a figure, from its name: "return_loss_in_db" -> "return loss in dB".
std::string heading_of(std::string name) {
  // Only the first matching suffix is replaced, and only when the name is longer than it; e.g.
  // "input_watts" becomes "input", "rms_phase_deg" becomes "rms phase deg".
  for (const auto& [suffix, unit] : {std::pair<std::string, std::string>{"_db", " dB"},
                                     {"_ohms", " ohms"},
                                     {"_deg", " deg"},
                                     {"_hz", " Hz"},
                                     {"_watts", ""},
                                     {"_farad", ""}})
    if (name.size() > suffix.size() && name.ends_with(suffix)) {
      name = name.substr(0, name.size() - suffix.size()) + unit;
      break;
    }
  for (char& c : name)
    if (c == '_')
      c = ' ';
  return name;
}

Figure labelled(Figure f) {
  f.heading = heading_of(f.name);
  return f;
}

Figure number(std::string name, Form form, double x) {
  // The column is copied before name is moved into single, leaving name's old value in column.
  std::string column = name;
  return labelled(single(std::move(name), std::move(column), form, Extended(x)));
}

Figure count(std::string name, std::uint64_t n) {
  std::string column = name;
  return labelled(single(std::move(name), std::move(column), Form::kPlain, n));
}

Figure word(std::string name, std::optional<std::string> column, Value value) {
  return labelled(single(std::move(name), std::move(column), Form::kPlain, std::move(value)));
}

Figure rows(std::string name, std::vector<Figure> members) {
  Figure g = group(std::move(name), "", std::move(members));
  g.rows = true;
  return g;
}

// backwards_code is added only when present, so the member count can differ between summaries.
void add_summary(std::vector<Figure>& members, const StatesSummary& s) {
  members.push_back(count("worst_code", s.worst_code));
  members.push_back(number("worst_error_db", Form::kDecibels, s.worst_error_db));
  members.push_back(number("rms_error_db", Form::kDecibels, s.rms_error_db));
  members.push_back(number("rms_phase_deg", Form::kDegrees, s.rms_phase_deg));
  members.push_back(word("monotonic", "monotonic", s.monotonic));
  if (s.backwards_code)
    members.push_back(count("backwards_code", *s.backwards_code));
}

// One group per state, in the order at.states holds them, shown as rows.
Figure states_figure(const StatesAt& at) {
  std::vector<Figure> states;
  for (const StateFigures& s : at.states)
    states.push_back(
        group("state", "",
              {count("code", s.code), number("nominal_db", Form::kDecibels, s.nominal_db),
               number("attenuation_db", Form::kDecibels, s.attenuation_db),
               number("error_db", Form::kDecibels, s.error_db),
               number("phase_deg", Form::kDegrees, s.phase_deg),
               number("return_loss_in_db", Form::kReturnLoss, s.return_loss_in_db),
               number("return_loss_out_db", Form::kReturnLoss, s.return_loss_out_db)}));
  return rows("states", std::move(states));
}

Figure section_figure(const StepReport& report, std::size_t i) {
  const StepSection& built = report.sections[i];
  // With no exact sections, the built section stands in for them, so design_db, design_ohms and
  // the exact ohms then come from the built values.
  const StepSection& exact = report.exact.empty() ? built : report.exact[i];
  Figure resistors;
  resistors.name = resistors.heading = "ohms";
  resistors.column = "ohms";
  resistors.form = Form::kOhms;
  resistors.shape = Shape::kPerPart;
  resistors.parts = built.topology->parts;
  for (const Real r : built.resistors)
    resistors.values.emplace_back(Extended(r));
  if (!report.labels.empty())
    resistors.labels = report.labels[i];
  // The copy keeps the resistors' form, shape and parts; its name, values and labels are then
  // replaced or cleared.
  Figure exact_ohms = resistors;
  exact_ohms.name = exact_ohms.heading = "exact_ohms";
  exact_ohms.column = "exact_ohms";
  exact_ohms.labels.clear();
  exact_ohms.values.clear();
  for (const Real r : exact.resistors)
    exact_ohms.values.emplace_back(Extended(r));
  std::vector<Figure> members{count("section", i + 1),
                              word("pad", "pad", std::string(built.topology->name)),
                              number("nominal_db", Form::kDecibels, built.nominal_db),
                              number("design_db", Form::kDecibels, exact.design_db),
                              number("design_ohms", Form::kOhms, exact.design_ohms)};
  // Exact ohms appear only beside labelled values, where they differ from the built ones.
  if (!report.labels.empty())
    members.push_back(std::move(exact_ohms));
  members.push_back(std::move(resistors));
  return group("section", "", std::move(members));
}

}  // namespace

Figure step_report_figures(const StepReport& report, const StepPlan& plan,
                           std::string_view series) {
  std::vector<Figure> members;
  members.push_back(word("command", std::nullopt, std::string("step")));
  // A step plan has a single impedance, used for both source and load.
  members.push_back(number("source_ohms", Form::kOhms, plan.ohms));
  members.push_back(number("load_ohms", Form::kOhms, plan.ohms));
  members.push_back(number("switch_ron_ohms", Form::kOhms, plan.switches.on_ohms));
  members.push_back(number("switch_coff_farad", Form::kFarad, plan.switches.off_farad));
  if (!series.empty())
    members.push_back(word("series", std::nullopt, std::string(series)));
  members.push_back(number("input_watts", Form::kWatts, report.input_watts));
  members.push_back(number("reference_loss_db", Form::kDecibels, report.dc.reference_loss_db));
  add_summary(members, report.dc_summary);
  members.push_back(group(
      "hottest", "hottest_",
      {count("section", report.hottest.section + 1),
       word("part", "part", std::string(report.hottest.part)), count("code", report.hottest.code),
       number("watts", Form::kWatts, report.hottest.watts)}));
  std::vector<Figure> sections;
  for (std::size_t i = 0; i < report.sections.size(); ++i)
    sections.push_back(section_figure(report, i));
  members.push_back(rows("sections", std::move(sections)));
  members.push_back(states_figure(report.dc));
  // worst_summary is dereferenced whenever worst is set, so the two must be filled together.
  if (report.worst) {
    std::vector<Figure> worst{number("hz", Form::kHertz, report.worst->hz)};
    add_summary(worst, *report.worst_summary);
    worst.push_back(states_figure(*report.worst));
    members.push_back(group("worst_frequency", "worst_", std::move(worst)));
  }
  if (!report.leakage.empty()) {
    std::vector<Figure> leaks;
    // Each warning's section indexes report.sections, so it must be in range; a fall with no value
    // is kept as an empty Value, built through single directly since number takes only a double.
    for (const LeakageWarning& w : report.leakage)
      leaks.push_back(group(
          "leak", "",
          {count("section", w.section + 1),
           number("nominal_db", Form::kDecibels, report.sections[w.section].nominal_db),
           number("isolation_db", Form::kDecibels, w.isolation_db),
           number("hz", Form::kHertz, w.hz),
           number("ripple_rise_db", Form::kDecibels, w.ripple.rise_db),
           labelled(single("ripple_fall_db", "ripple_fall_db", Form::kDecibels,
                           w.ripple.fall_db ? Value(Extended(*w.ripple.fall_db)) : Value()))}));
    members.push_back(rows("leakage", std::move(leaks)));
  }
  return group("", "", std::move(members));
}

}  // namespace padtool

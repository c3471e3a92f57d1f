// The JSON form of a report. Stored reals convert to JSON numbers without loss (their 40-bit
// mantissa fits a double), so a reader gets the calculator's values exactly.
#include <nlohmann/json.hpp>

#include "padtool/percentiles.hpp"
#include "padtool/power_budget.hpp"
#include "padtool/report_output.hpp"

namespace padtool {

namespace {

using json = nlohmann::ordered_json;

double num(Extended value) {
  return static_cast<double>(value);
}

// An absent VSWR is written as null.
json port(const PortMatch& m) {
  return {{"ohms", num(m.resistance)},
          {"reflection", num(m.reflection)},
          {"return_loss_db", num(m.return_loss_db)},
          {"vswr", m.vswr ? json(num(*m.vswr)) : json(nullptr)}};
}

// Names, values and share percentages are indexed together, one entry per resistor in the same
// order.
json figures(const NetworkFigures& f, const std::array<std::string_view, 3>& names,
             const std::array<Real, 3>& values) {
  json resistors = json::array();
  for (int i = 0; i < 3; ++i)
    resistors.push_back({{"name", names[i]},
                         {"ohms", num(values[i])},
                         {"share_percent", num(f.shares_percent[i])}});
  return {{"resistors", resistors},
          {"load_share_percent", num(f.load_share_percent)},
          {"attenuation_db", num(f.attenuation_db)},
          {"input", port(f.input)},
          {"output", port(f.output)}};
}

json range(const Range& r) {
  return {{"low", num(r.low)}, {"high", num(r.high)}};
}

// The values follow the order of kReportedPercentiles, which pad_json writes beside them as
// "percentiles" so a reader can pair each value with its percentile.
json percentiles(const std::array<Extended, 5>& values) {
  json out = json::array();
  for (const Extended v : values)
    out.push_back(num(v));
  return out;
}

// The exact figures come first, then the topology. The standard build, power, rating and tolerance
// blocks are added only when present, and notes are always written.
json pad_json(const PadReport& pad, const Report& report, Real loss_db) {
  const auto& names = resistor_names(pad.exact.topology);
  json j = figures(pad.exact_figures, names, pad.exact.resistors);
  j["topology"] = topology_name(pad.exact.topology);
  if (pad.standard) {
    json s = figures(*pad.standard_figures, names, pad.standard->network.resistors);
    for (int i = 0; i < 3; ++i)
      s["resistors"][i]["label"] = built_label(pad, i);
    s["series"] = e_series_name(pad.standard->series);
    // The difference is taken in Extended before narrowing. For example, 10.0096 dB built against
    // a 10 dB goal gives 0.0096.
    s["attenuation_error_db"] = num(Extended(pad.standard_figures->attenuation_db) - loss_db);
    s["combinations_compared"] = pad.standard->combinations;
    j["standard"] = s;
  }
  if (pad.power) {
    json resistors = json::array();
    for (int i = 0; i < 3; ++i) {
      json r = {{"name", names[i]}, {"watts", num(pad.power->resistor_watts[i])}};
      // over_rating appears per resistor only when a rating was given.
      if (pad.rating)
        r["over_rating"] = pad.rating->over_rating[i];
      resistors.push_back(r);
    }
    j["power"] = {{"input_watts", num(pad.power->input_watts)},
                  {"input_dbm", num(watts_to_dbm(pad.power->input_watts))},
                  {"resistors", resistors},
                  {"load_watts", num(pad.power->load_watts)}};
  }
  if (pad.rating) {
    json r = {{"rating_watts", num(pad.rating->rating_watts)}};
    // Without an input limit, max_input_watts is null and neither its dBm nor a limiting resistor
    // is written.
    if (pad.rating->max_input_watts) {
      r["max_input_watts"] = num(*pad.rating->max_input_watts);
      r["max_input_dbm"] = num(watts_to_dbm(*pad.rating->max_input_watts));
      r["limited_by"] = names[*pad.rating->limiting_resistor];
    } else {
      r["max_input_watts"] = nullptr;
    }
    j["rating"] = r;
  }
  if (pad.corners) {
    // Only corners is tested, and monte_carlo and the build's tolerance are read without a check,
    // so they are present whenever corners is.
    const MonteCarloSpread& mc = *pad.monte_carlo;
    json p = json::array();
    for (const int q : kReportedPercentiles)
      p.push_back(q);
    // The tolerance is held as a fraction and written as a percent: 0.01 gives 1.
    j["tolerance"] = {{"percent", num(*report.build.tolerance * 100.0L)},
                      {"corners",
                       {{"attenuation_db", range(pad.corners->attenuation_db)},
                        {"return_loss_in_db", range(pad.corners->return_loss_in_db)},
                        {"return_loss_out_db", range(pad.corners->return_loss_out_db)}}},
                      {"monte_carlo",
                       {{"trials", mc.trials},
                        {"seed", mc.seed},
                        {"distribution", "uniform"},
                        {"percentiles", p},
                        {"attenuation_db", percentiles(mc.attenuation_db)},
                        {"return_loss_in_db", percentiles(mc.return_loss_in_db)},
                        {"return_loss_out_db", percentiles(mc.return_loss_out_db)}}}};
  }
  j["notes"] = pad.notes;
  return j;
}

json step_json(const DesignStep& step, const Report& report) {
  json pads = json::array();
  for (const PadReport& pad : step.pads)
    pads.push_back(pad_json(pad, report, step.loss_db));
  return {{"loss_db", num(step.loss_db)}, {"pads", pads}};
}

}  // namespace

void write_json(const Report& report, std::ostream& out) {
  // The report needs at least one step. The top-level minimum and mismatch losses come from the
  // first step.
  const DesignStep& first = report.steps.front();
  json doc = {{"command", report.kind == ReportKind::kDesign ? "design" : "analyse"},
              {"source_ohms", num(report.source)},
              {"load_ohms", num(report.load)},
              {"minimum_loss_db", num(first.minimum_loss_db)},
              {"mismatch_loss_db", num(first.mismatch_loss_db)}};
  // A design writes every step under "designs". An analysis writes only the first step's first
  // pad, as "network", with that step's loss as "attenuation_db".
  if (report.kind == ReportKind::kDesign) {
    doc["minimum_loss_pad"] = report.minimum_loss;
    if (report.series)
      doc["series"] = e_series_name(*report.series);
    json designs = json::array();
    for (const DesignStep& step : report.steps)
      designs.push_back(step_json(step, report));
    doc["designs"] = designs;
  } else {
    doc["attenuation_db"] = num(first.loss_db);
    doc["network"] = pad_json(first.pads.front(), report, first.loss_db);
  }
  // The output is always indented by two, with no one-line form.
  out << doc.dump(2) << "\n";
}

}  // namespace padtool

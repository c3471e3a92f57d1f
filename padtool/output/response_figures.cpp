// The frequency response group of a pad's figures: the parts' parasitics, the summary of the
// sweep against the DC figures, and the sweep itself, one list per figure with a value per
// point (a JSON array; CSV columns with the point's number, "_1" for the first).
//
//   package, series_henry, parallel_farad, points, spacing
//   dc_attenuation_db             |S21| at DC, in dB (the designed attenuation of a matched pad)
//   largest_departure_db, _hz     the attenuation's largest departure from it, and where
//   worst_return_loss_<port>_db, _hz   for the input and the output
//   return_loss_limit_db, flat_within_db, flat_up_to_hz, flat_whole_sweep   the flat bands
//   frequency_hz, attenuation_db, phase_deg, return_loss_<port>_db, vswr_<port>   per point
#include "padtool/output/figure_groups.hpp"
#include "padtool/output/number_text.hpp"

namespace padtool {

namespace {

Figure point_list(std::string name, std::string heading, Form form, std::vector<Value> values) {
  Figure f;
  f.name = name;
  f.column = std::move(name);
  f.heading = std::move(heading);
  f.form = form;
  f.shape = Shape::kList;
  for (std::size_t k = 0; k < values.size(); ++k)
    f.element_columns.push_back("_" + std::to_string(k + 1));
  f.values = std::move(values);
  return f;
}

Figure flat_list(std::string name, Form form, std::vector<Value> values,
                 const SweepLimits& limits) {
  Figure f = point_list(std::move(name), "", form, std::move(values));
  for (std::size_t k = 0; k < limits.flatness_db.size(); ++k)
    f.element_columns[k] = "_" + short_number(limits.flatness_db[k]);
  return f;
}

// The points of the sweep: frequency, attenuation and phase, and each port's match.
// A pad with no response (one that cannot be built) has the same lists with no values, so that
// every CSV line of a run has the same columns.
void add_points(std::vector<Figure>& members, const Topology& topology, const RfOptions& rf,
                const PadResponse* r) {
  const auto count = static_cast<std::size_t>(rf.grid.points);
  std::vector<Value> hz(count), attenuation(count), phase(count);
  for (std::size_t p = 0; r && p < count; ++p) {
    const TwoPortFigures f = point_figures(r->sweep, p);
    hz[p] = r->sweep.hz[p];
    attenuation[p] = f.attenuation_db;
    phase[p] = f.phase_deg;
  }
  members.push_back(point_list("frequency_hz", "frequency", Form::kHertz, std::move(hz)));
  members.push_back(
      point_list("attenuation_db", "attenuation dB", Form::kDecibels, std::move(attenuation)));
  members.push_back(point_list("phase_deg", "phase deg", Form::kDegrees, std::move(phase)));
  for (std::size_t k = 0; k < topology.ports.size(); ++k) {
    std::vector<Value> loss(count), vswr(count);
    for (std::size_t p = 0; r && p < count; ++p) {
      const auto port = static_cast<int>(k);
      const Extended magnitude = std::abs(r->sweep.at(p, port, port));
      loss[p] = loss_db(magnitude);
      if (magnitude < 1.0L)
        vswr[p] = (1.0L + magnitude) / (1.0L - magnitude);
    }
    const std::string tag(topology.ports[k].tag);
    members.push_back(point_list("return_loss_" + tag + "_db", "return loss " + tag + " dB",
                                 Form::kReturnLoss, std::move(loss)));
    members.push_back(point_list("vswr_" + tag, "VSWR " + tag, Form::kRatio, std::move(vswr)));
  }
}

void add_summary(std::vector<Figure>& members, const Topology& topology, const RfOptions& rf,
                 const SweepSummary* s) {
  const auto at = [](const AtFrequency* a, bool hz) {
    return a ? Value(hz ? a->hz : a->value) : Value();
  };
  members.push_back(single("dc_attenuation_db", "dc_attenuation_db", Form::kDecibels,
                           s ? Value(s->dc.attenuation_db) : Value()));
  members.push_back(single("largest_departure_db", "largest_departure_db", Form::kDecibels,
                           at(s ? &s->largest_departure_db : nullptr, false)));
  members.push_back(single("largest_departure_hz", "largest_departure_hz", Form::kHertz,
                           at(s ? &s->largest_departure_db : nullptr, true)));
  const AtFrequency* worst[] = {s ? &s->worst_return_loss_in_db : nullptr,
                                s ? &s->worst_return_loss_out_db : nullptr};
  for (std::size_t k = 0; k < 2 && k < topology.ports.size(); ++k) {
    const std::string name = "worst_return_loss_" + std::string(topology.ports[k].tag);
    members.push_back(single(name + "_db", name + "_db", Form::kReturnLoss, at(worst[k], false)));
    members.push_back(single(name + "_hz", name + "_hz", Form::kHertz, at(worst[k], true)));
  }
  members.push_back(single("return_loss_limit_db", "return_loss_limit_db", Form::kSetting,
                           rf.limits.return_loss_db));
  std::vector<Value> within, up_to, whole;
  for (std::size_t k = 0; k < rf.limits.flatness_db.size(); ++k) {
    within.emplace_back(rf.limits.flatness_db[k]);
    up_to.push_back(s ? maybe(s->flat[k].up_to_hz) : Value());
    whole.push_back(s ? Value(s->flat[k].whole_sweep) : Value());
  }
  members.push_back(flat_list("flat_within_db", Form::kSetting, std::move(within), rf.limits));
  members.push_back(flat_list("flat_up_to_hz", Form::kHertz, std::move(up_to), rf.limits));
  members.push_back(flat_list("flat_whole_sweep", Form::kPlain, std::move(whole), rf.limits));
}

// The points a table shows (pad_response.hpp): for the table alone.
Figure table_points_figure(const RfOptions& rf, const PadResponse* r) {
  Figure f;
  f.name = "table_points";
  f.shape = Shape::kList;
  f.in_json = false;
  if (r)
    for (const std::size_t i : table_points(rf.grid, r->sweep.hz))
      f.values.emplace_back(static_cast<std::uint64_t>(i));
  return f;
}

}  // namespace

Figure response_group(const PadReport& pad, const RfOptions& rf) {
  const Topology& topology = *pad.exact.topology;
  const PadResponse* r = pad.response ? &*pad.response : nullptr;
  std::vector<Figure> members;
  members.push_back(single("package", "package", Form::kPlain, rf.package));
  members.push_back(single("parts", std::nullopt, Form::kPlain, parts_label(rf)));
  members.push_back(single("series_henry", "series_h", Form::kHenry, rf.parasitics.series_henry));
  members.push_back(
      single("parallel_farad", "parallel_f", Form::kFarad, rf.parasitics.parallel_farad));
  members.push_back(single("points", std::nullopt, Form::kPlain, rf.grid.points));
  members.push_back(
      single("spacing", std::nullopt, Form::kPlain,
             std::string(rf.grid.spacing == GridSpacing::kLinear ? "linear" : "logarithmic")));
  add_summary(members, topology, rf, r ? &r->summary : nullptr);
  members.push_back(table_points_figure(rf, r));
  add_points(members, topology, rf, r);
  return group("frequency_response", "rf_", std::move(members), r != nullptr);
}

}  // namespace padtool

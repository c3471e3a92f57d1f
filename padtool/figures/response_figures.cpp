// The frequency response group of a pad's figures: the parts' parasitics, the summary of the
// sweep against the DC figures, and the sweep itself, one figure per quantity with a value per
// point (a JSON list; with a sweep, the CSV is these figures, a row per frequency).
//
//   package, series_henry, parallel_farad, points, spacing (built for a band: the sizes the
//     best build uses, "0402,0603", and no one inductance or capacitance)
//   dc_attenuation_db             |S21| at DC, in dB (the designed attenuation of a matched pad)
//   largest_departure_db, _hz     the attenuation's largest departure from it, and where
//   worst_return_loss_<port>_db, _hz   for the input and the output
//   return_loss_limit_db, flat_within_db, flat_up_to_hz, flat_whole_sweep   the flat bands
//   flat_ended_by                 per band, the limit that ends it: "attenuation",
//                                 "return_loss_in" or "return_loss_out" (none: the whole sweep)
//   per point: frequency_hz, attenuation_db (-20 log10 |S21|), return_loss_<port>_db,
//     vswr_<port>, phase_deg (of S21), and every entry of S as s<k><j>_re and s<k><j>_im
//     (ports from 1 in the topology's order; "s1_12_re" when a port's number has two digits)
#include <limits>

#include "padtool/figures/figure_groups.hpp"
#include "padtool/rf/band_limits.hpp"
#include "padtool/text/number_text.hpp"

namespace padtool {

namespace {

using Points = std::vector<double>;

Figure point_list(std::string name, std::string heading, Form form, Points points) {
  Figure f;
  f.name = name;
  f.column = std::move(name);
  f.heading = std::move(heading);
  f.form = form;
  f.shape = Shape::kPerPoint;
  f.points = std::move(points);
  return f;
}

Figure flat_list(std::string name, Form form, std::vector<Value> values,
                 const SweepLimits& limits) {
  Figure f;
  f.name = name;
  f.column = std::move(name);
  f.form = form;
  f.shape = Shape::kList;
  f.values = std::move(values);
  for (const Extended within : limits.flatness_db)
    f.element_columns.push_back(std::string("_").append(short_number(within)));
  return f;
}

// "s21" for S_21 of a network of at most nine ports, "s1_12" beside a tenth.
std::string entry_name(std::size_t k, std::size_t j, std::size_t ports) {
  const std::string separator = ports > 9 ? "_" : "";
  return std::string("s")
      .append(std::to_string(k + 1))
      .append(separator)
      .append(std::to_string(j + 1));
}

// The points of the sweep: frequency, attenuation, each port's match, phase, and S itself.
// A pad with no response (one that cannot be built) has the same figures with no values, so
// that every CSV line of a run has the same columns.
void add_points(std::vector<Figure>& members, const Topology& topology, const RfOptions& rf,
                const PadResponse* r) {
  const auto count = static_cast<std::size_t>(rf.grid.points);
  const std::size_t ports = topology.ports.size();
  const Points none(count, std::numeric_limits<double>::quiet_NaN());
  Points hz = none, attenuation = none, phase = none;
  std::vector<Points> loss(ports, none), vswr(ports, none);
  for (std::size_t p = 0; r && p < count; ++p) {
    const TwoPortFigures f = point_figures(r->sweep, p);
    hz[p] = static_cast<double>(r->sweep.hz[p]);
    attenuation[p] = static_cast<double>(f.attenuation_db);
    phase[p] = static_cast<double>(f.phase_deg);
    for (std::size_t k = 0; k < ports; ++k) {
      const auto port = static_cast<int>(k);
      const Extended reflection = magnitude(r->sweep.at(p, port, port));
      loss[k][p] = static_cast<double>(loss_db(reflection));
      if (reflection < 1.0_ext)
        vswr[k][p] = static_cast<double>((1.0_ext + reflection) / (1.0_ext - reflection));
    }
  }
  members.push_back(point_list("frequency_hz", "frequency", Form::kHertz, std::move(hz)));
  members.push_back(
      point_list("attenuation_db", "attenuation dB", Form::kDecibels, std::move(attenuation)));
  for (std::size_t k = 0; k < ports; ++k) {
    const std::string tag(topology.ports[k].tag);
    members.push_back(point_list("return_loss_" + tag + "_db", "return loss " + tag + " dB",
                                 Form::kReturnLoss, std::move(loss[k])));
  }
  for (std::size_t k = 0; k < ports; ++k) {
    const std::string tag(topology.ports[k].tag);
    members.push_back(point_list("vswr_" + tag, "VSWR " + tag, Form::kRatio, std::move(vswr[k])));
  }
  members.push_back(point_list("phase_deg", "phase deg", Form::kDegrees, std::move(phase)));
  for (std::size_t k = 0; k < ports; ++k)
    for (std::size_t j = 0; j < ports; ++j) {
      Points re = none, im = none;
      for (std::size_t p = 0; r && p < count; ++p) {
        const Complex& s = r->sweep.at(p, static_cast<int>(k), static_cast<int>(j));
        re[p] = s.real();
        im[p] = s.imag();
      }
      const std::string name = entry_name(k, j, ports);
      members.push_back(point_list(name + "_re", "", Form::kPlain, std::move(re)));
      members.push_back(point_list(name + "_im", "", Form::kPlain, std::move(im)));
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
  std::vector<Value> within, up_to, whole, ended_by;
  for (std::size_t k = 0; k < rf.limits.flatness_db.size(); ++k) {
    within.emplace_back(rf.limits.flatness_db[k]);
    // Each value made in place: a variant built in either arm of a conditional draws GCC 12's
    // false -Wmaybe-uninitialized at -O3 on the string it may hold.
    if (s) {
      up_to.push_back(maybe(s->flat[k].up_to_hz));
      whole.emplace_back(s->flat[k].whole_sweep);
      if (s->flat[k].ended_by)
        ended_by.emplace_back(flat_limit_name(*s->flat[k].ended_by));
      else
        ended_by.emplace_back();
    } else {
      up_to.emplace_back();
      whole.emplace_back();
      ended_by.emplace_back();
    }
  }
  members.push_back(flat_list("flat_within_db", Form::kSetting, std::move(within), rf.limits));
  members.push_back(flat_list("flat_up_to_hz", Form::kHertz, std::move(up_to), rf.limits));
  members.push_back(flat_list("flat_whole_sweep", Form::kPlain, std::move(whole), rf.limits));
  members.push_back(flat_list("flat_ended_by", Form::kPlain, std::move(ended_by), rf.limits));
}

std::string spacing_name(GridSpacing spacing) {
  switch (spacing) {
    case GridSpacing::kLinear:
      return "linear";
    case GridSpacing::kListed:
      return "listed";
    case GridSpacing::kLogarithmic:
      break;
  }
  return "logarithmic";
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
  if (pad.band) {
    // Built for a band, each part has its own size (band_figures.cpp lists them).
    members.push_back(single("package", "package", Form::kPlain, band_sizes(pad.band->best)));
    members.push_back(
        single("parts", std::nullopt, Form::kPlain, std::string("the parts chosen for the band")));
    members.push_back(single("series_henry", "series_h", Form::kHenry, Value()));
    members.push_back(single("parallel_farad", "parallel_f", Form::kFarad, Value()));
  } else {
    members.push_back(single("package", "package", Form::kPlain, rf.package));
    members.push_back(single("parts", std::nullopt, Form::kPlain, parts_label(rf)));
    members.push_back(single("series_henry", "series_h", Form::kHenry, rf.parasitics.series_henry));
    members.push_back(
        single("parallel_farad", "parallel_f", Form::kFarad, rf.parasitics.parallel_farad));
  }
  members.push_back(single("points", std::nullopt, Form::kPlain, rf.grid.points));
  members.push_back(single("spacing", std::nullopt, Form::kPlain, spacing_name(rf.grid.spacing)));
  add_summary(members, topology, rf, r ? &r->summary : nullptr);
  members.push_back(table_points_figure(rf, r));
  add_points(members, topology, rf, r);
  return group("frequency_response", "rf_", std::move(members), r != nullptr);
}

}  // namespace padtool

// The group of a pad built for a band (band_search.hpp), CSV prefix "band_":
//
//   target_db, within_db, return_loss_limit_db, stop_hz   what the band is held to (the
//                                 attenuation asked for, within the first flatness limit), and
//                                 the top of the sweep
//   builds, probed                the builds the choices allow, and those whose band was found
//   best, next_1 .. next_3, plain one group per build:
//     ohms (per part, labelled as a parts list), package (per part), parts
//     on_target_up_to_hz, on_target_whole_sweep, on_target_ended_by   its band: the attenuation
//                                   within the limit of the target, the search's measure
//     flat_up_to_hz, flat_whole_sweep, flat_ended_by   its flatness about its own DC attenuation,
//                                   as a summary's flat band (none: no band)
//     dc_attenuation_db, attenuation_error_db, return_loss_db   at DC: the error against the
//                                   design, the worst port as the DC search judges it
//     with --compensate, the best's capacitor_farad and capacitor_across (the part it bridges;
//     none for both where no capacitor widens the band)
//   growth_hz, growth_percent     how far the best band reaches beyond the plain build's (a band
//                                 over the whole sweep counts to its top; no percent when the
//                                 plain build has no band)
//   per point: plain_attenuation_db, plain_return_loss_<port>_db (the plain build's sweep, beside
//     the best's), in_band (1 within the best build's band, else 0)
#include <cmath>
#include <limits>

#include "padtool/figures/figure_groups.hpp"
#include "padtool/rf/band_limits.hpp"

namespace padtool {

namespace {

// A build's band: "<stem>_up_to_hz", "<stem>_whole_sweep" and "<stem>_ended_by".
void add_band(std::vector<Figure>& members, const std::string& stem, const FlatBand* band) {
  members.push_back(single(stem + "_up_to_hz", stem + "_up_to_hz", Form::kHertz,
                           band ? maybe(band->up_to_hz) : Value()));
  members.push_back(single(stem + "_whole_sweep", stem + "_whole_sweep", Form::kPlain,
                           band ? Value(band->whole_sweep) : Value()));
  members.push_back(
      single(stem + "_ended_by", stem + "_ended_by", Form::kPlain,
             band && band->ended_by ? Value(flat_limit_name(*band->ended_by)) : Value()));
}

Figure build_group(std::string name, const BandBuild* b, const Topology& topology, Real loss_db,
                   bool sizes_in_table, bool compensated = false) {
  std::vector<Figure> members;
  std::vector<Value> ohms, sizes;
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < topology.parts.size(); ++i) {
    if (b) {
      ohms.emplace_back(Extended(b->network.resistors[i]));
      labels.push_back(b->values[i] ? b->values[i]->label() : std::string());
      if (b->values[i])
        sizes.emplace_back(b->packages[i].name);
      else
        sizes.emplace_back();
    } else {
      labels.emplace_back();
    }
  }
  members.push_back(per_part("ohms", "ohm", "", Form::kOhms, topology.parts, std::move(ohms)));
  members.back().labels = std::move(labels);
  members.push_back(per_part("package", "package", sizes_in_table ? "size" : "", Form::kPlain,
                             topology.parts, std::move(sizes)));
  members.push_back(single("parts", "parts", Form::kPlain,
                           b ? Value(static_cast<std::uint64_t>(b->parts())) : Value()));
  add_band(members, "on_target", b ? &b->band : nullptr);
  add_band(members, "flat", b ? &b->flat : nullptr);
  members.push_back(single("dc_attenuation_db", "dc_attenuation_db", Form::kDecibels,
                           b ? Value(b->dc_attenuation_db) : Value()));
  members.push_back(single("attenuation_error_db", "error_db", Form::kDecibels,
                           b ? Value(b->dc_attenuation_db - loss_db) : Value()));
  members.push_back(single("return_loss_db", "return_loss_db", Form::kReturnLoss,
                           b ? Value(b->dc.worst_return_loss_db) : Value()));
  if (compensated) {
    const std::optional<Compensation> c = b ? b->capacitor : std::nullopt;
    members.push_back(
        single("capacitor_farad", "capacitor_f", Form::kFarad, c ? Value(c->farad) : Value()));
    members.push_back(single("capacitor_across", "capacitor_across", Form::kPlain,
                             c ? Value(std::string(topology.parts[c->part].name)) : Value()));
  }
  const std::string column = name + "_";
  return group(std::move(name), column, std::move(members), b != nullptr);
}

// How far a band reaches, for the growth: the top of the sweep for the whole sweep, zero for
// no band.
Extended reach_hz(const FlatBand& band, Extended stop_hz) {
  return band.whole_sweep ? stop_hz : band.up_to_hz.value_or(0.0_ext);
}

Figure point_list(std::string name, std::vector<double> points) {
  Figure f;
  f.name = name;
  f.column = std::move(name);
  f.form = Form::kDecibels;
  f.shape = Shape::kPerPoint;
  f.points = std::move(points);
  return f;
}

// The plain build's sweep beside the best's, and where the best build's band holds.
void add_points(std::vector<Figure>& members, const PadReport& pad, const RfOptions& rf) {
  const Topology& topology = *pad.exact.topology;
  const auto count = static_cast<std::size_t>(rf.grid.points);
  const std::vector<double> none(count, std::numeric_limits<double>::quiet_NaN());
  std::vector<double> attenuation = none, in_band = none;
  std::vector<std::vector<double>> loss(2, none);
  const NetworkSweep* sweep = pad.plain_sweep ? &*pad.plain_sweep : nullptr;
  for (std::size_t p = 0; sweep && p < count; ++p) {
    attenuation[p] = static_cast<double>(point_figures(*sweep, p).attenuation_db);
    for (int k = 0; k < 2; ++k)
      loss[static_cast<std::size_t>(k)][p] =
          static_cast<double>(loss_db(magnitude(sweep->at(p, k, k))));
    const FlatBand& band = pad.band->best.band;
    in_band[p] = band_reach(band) >= sweep->hz[p] ? 1.0 : 0.0;
  }
  members.push_back(point_list("plain_attenuation_db", std::move(attenuation)));
  for (std::size_t k = 0; k < 2; ++k)
    members.push_back(point_list("plain_return_loss_" + std::string(topology.ports[k].tag) + "_db",
                                 std::move(loss[k])));
  members.push_back(point_list("in_band", std::move(in_band)));
  members.back().form = Form::kPlain;
}

}  // namespace

Figure band_group(const PadReport& pad, const RfOptions& rf, Real loss_db) {
  const Topology& topology = *pad.exact.topology;
  const BandDesign* d = pad.band ? &*pad.band : nullptr;
  std::vector<Figure> members;
  members.push_back(single("target_db", "target_db", Form::kDecibels,
                           d ? Value(d->target_db) : Value(Extended(loss_db))));
  members.push_back(
      single("within_db", "within_db", Form::kSetting, rf.limits.flatness_db.front()));
  members.push_back(single("return_loss_limit_db", "return_loss_limit_db", Form::kSetting,
                           rf.limits.return_loss_db));
  members.push_back(single("stop_hz", "stop_hz", Form::kHertz, rf.grid.stop_hz));
  members.push_back(single("builds", "builds", Form::kPlain,
                           d ? Value(static_cast<std::uint64_t>(d->builds)) : Value()));
  members.push_back(single("probed", "probed", Form::kPlain,
                           d ? Value(static_cast<std::uint64_t>(d->probed)) : Value()));
  members.push_back(
      build_group("best", d ? &d->best : nullptr, topology, loss_db, true, d && d->compensate));
  for (std::size_t k = 0; k < kNextBuilds; ++k)
    members.push_back(build_group("next_" + std::to_string(k + 1),
                                  d && k < d->next.size() ? &d->next[k] : nullptr, topology,
                                  loss_db, false));
  members.push_back(build_group("plain", d ? &d->plain : nullptr, topology, loss_db, false));
  Value growth_hz, growth_percent;
  if (d) {
    const Extended best = reach_hz(d->best.band, rf.grid.stop_hz);
    const Extended plain = reach_hz(d->plain.band, rf.grid.stop_hz);
    growth_hz = best - plain;
    if (plain > 0.0_ext)
      growth_percent = 100.0_ext * (best - plain) / plain;
  }
  members.push_back(single("growth_hz", "growth_hz", Form::kHertz, growth_hz));
  members.push_back(single("growth_percent", "growth_pct", Form::kRatio, growth_percent));
  add_points(members, pad, rf);
  return group("band_design", "band_", std::move(members), d != nullptr);
}

}  // namespace padtool

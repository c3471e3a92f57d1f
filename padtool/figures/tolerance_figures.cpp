// The tolerance group of a pad's figures: the worst-case corners and the Monte Carlo.
#include "padtool/figures/figure_groups.hpp"
#include "padtool/parts/percentiles.hpp"

namespace padtool {

namespace {

// "attenuation_db" or "return_loss_in_db": the JSON name of a spread figure.
struct SpreadName {
  std::string name;     // JSON key
  std::string column;   // CSV column: "attenuation_db", "in_return_loss_db"
  std::string heading;  // table row: "attenuation dB", "return loss in dB"
  Form form;
};

// Attenuation always comes first, then one entry per port in topology order. So entry p (from 1)
// belongs to port p-1, which is how the return_loss_db arrays are indexed below. For ports tagged
// "in" and "out" this gives attenuation_db, return_loss_in_db and return_loss_out_db, with columns
// in_return_loss_db and out_return_loss_db.
std::vector<SpreadName> spread_names(const Topology& topology) {
  std::vector<SpreadName> names{
      {"attenuation_db", "attenuation_db", "attenuation dB", Form::kDecibels}};
  for (const Port& port : topology.ports) {
    const std::string tag(port.tag);
    names.push_back({"return_loss_" + tag + "_db", tag + "_return_loss_db",
                     "return loss " + tag + " dB", Form::kReturnLoss});
  }
  return names;
}

// A missing range still yields low and high members, only with empty values, so the layout does
// not depend on whether corners were computed.
Figure range_group(const SpreadName& n, const Range* r) {
  Figure g = group(n.name, n.column + "_",
                   {single("low", "low", n.form, r ? Value(r->low) : Value()),
                    single("high", "high", n.form, r ? Value(r->high) : Value())});
  g.heading = n.heading;
  return g;
}

// One value and one column suffix per reported percentile. A percentile of 50 gives the suffix
// "_p50". With no Monte Carlo, every value is empty but the list keeps its length.
Figure percentile_list(const SpreadName& n, const PercentileFigures* values) {
  Figure f;
  f.name = n.name;
  f.column = n.column;
  f.heading = n.heading;
  f.form = n.form;
  f.shape = Shape::kList;
  for (std::size_t k = 0; k < kReportedPercentiles.size(); ++k) {
    f.values.push_back(values ? Value((*values)[k]) : Value());
    f.element_columns.push_back("_p" + std::to_string(kReportedPercentiles[k]));
  }
  return f;
}

// names[0] pairs with attenuation, and names[p] with the return loss of port p-1.
Figure corners_group(const std::vector<SpreadName>& names, const CornerSpread* c) {
  std::vector<Figure> members{range_group(names[0], c ? &c->attenuation_db : nullptr)};
  for (std::size_t p = 1; p < names.size(); ++p)
    members.push_back(range_group(names[p], c ? &c->return_loss_db[p - 1] : nullptr));
  return group("corners", "tol_", std::move(members));
}

// A figure of every trial, in the order drawn: JSON alone (a list), no column, no table row.
Figure trial_list(std::string name, const std::vector<Extended>* values) {
  Figure f;
  f.name = std::move(name);
  f.shape = Shape::kPerPoint;
  if (values) {
    f.points.reserve(values->size());
    // Points are stored as double, so each trial's Extended value is narrowed here.
    for (const Extended x : *values)
      f.points.push_back(static_cast<double>(x));
  }
  return f;
}

// Each trial's attenuation, return loss and resistance at every port, when the request asks.
Figure every_trial_group(const Topology& topology, const std::vector<SpreadName>& names,
                         const TrialFigures* t) {
  std::vector<Figure> members{trial_list(names[0].name, t ? &t->attenuation_db : nullptr)};
  for (std::size_t p = 1; p < names.size(); ++p)
    members.push_back(trial_list(names[p].name, t ? &t->return_loss_db[p - 1] : nullptr));
  for (std::size_t p = 0; p < topology.ports.size(); ++p)
    members.push_back(
        trial_list(std::string(topology.ports[p].name) + "_ohms", t ? &t->port_ohms[p] : nullptr));
  return group("every_trial", "", std::move(members), t != nullptr);
}

Figure monte_carlo_group(const std::vector<SpreadName>& names, const MonteCarloSpread* mc) {
  std::vector<Figure> members;
  members.push_back(single("trials", std::nullopt, Form::kPlain, mc ? Value(mc->trials) : Value()));
  members.push_back(single("seed", std::nullopt, Form::kPlain, mc ? Value(mc->seed) : Value()));
  members.push_back(single("distribution", std::nullopt, Form::kPlain,
                           mc ? Value(std::string(distribution_name(mc->distribution))) : Value()));
  // The reference is used only before the next push_back, since later pushes may reallocate the
  // vector. The list holds the percentile numbers themselves, so each percentile_list entry can be
  // paired with its percentile.
  Figure& percentiles = members.emplace_back();
  percentiles.name = "percentiles";
  percentiles.shape = Shape::kList;
  for (const int p : kReportedPercentiles)
    percentiles.values.emplace_back(std::in_place_type<std::uint64_t>, p);
  members.push_back(percentile_list(names[0], mc ? &mc->attenuation_db : nullptr));
  for (std::size_t p = 1; p < names.size(); ++p)
    members.push_back(percentile_list(names[p], mc ? &mc->return_loss_db[p - 1] : nullptr));
  return group("monte_carlo", "mc_", std::move(members));
}

}  // namespace

// Needs options.tolerance to be set. The group counts as present only when corner results exist.
Figure tolerance_group(const PadReport& pad, const BuildOptions& options) {
  const std::vector<SpreadName> names = spread_names(*pad.exact.topology);
  const CornerSpread* c = pad.corners ? &*pad.corners : nullptr;
  std::vector<Figure> members;
  members.push_back(
      single("percent", std::nullopt, Form::kSetting, *options.tolerance * 100.0_ext));
  members.push_back(single("corner_count", std::nullopt, Form::kPlain,
                           c ? Value(static_cast<std::uint64_t>(c->corners)) : Value()));
  // The corner count appears in the CSV and table but is kept out of JSON.
  members.back().in_json = false;
  members.push_back(corners_group(names, c));
  const MonteCarloSpread* mc = pad.monte_carlo ? &*pad.monte_carlo : nullptr;
  members.push_back(monte_carlo_group(names, mc));
  // members.back() is the Monte Carlo group pushed just above, so every_trial nests inside it.
  // This must stay directly after that push.
  if (options.every_trial)
    members.back().members.push_back(every_trial_group(
        *pad.exact.topology, names, mc && mc->every_trial ? &*mc->every_trial : nullptr));
  return group("tolerance", "", std::move(members), c != nullptr);
}

}  // namespace padtool

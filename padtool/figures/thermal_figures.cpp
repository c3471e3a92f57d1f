// The thermal group of a pad's figures (--ambient): the conditions, each resistor's heat, where
// the input power goes, and the largest input power each way through the pad.
#include "padtool/figures/figure_groups.hpp"
#include "padtool/parts/power_budget.hpp"

namespace padtool {

namespace {

// The largest input power one way, and the resistor that sets it.
Figure limit_group(std::string name, std::string column, const PadReport& pad,
                   const HeatLimit* limit) {
  // Every member is always present: when `limit` is null each value is empty and the group is
  // marked absent. The dBm figure has no CSV column and is derived only when a maximum wattage
  // exists.
  std::vector<Figure> members;
  members.push_back(single("max_input_watts", "max_input_watts", Form::kWatts,
                           limit ? maybe(limit->max_input_watts) : Value()));
  members.push_back(single(
      "max_input_dbm", std::nullopt, Form::kDbm,
      limit && limit->max_input_watts ? Value(watts_to_dbm(*limit->max_input_watts)) : Value()));
  // limiting_resistor is an index into the topology's parts, so the part's own name is what is
  // written.
  members.push_back(
      single("limited_by", "limited_by", Form::kPlain,
             limit && limit->limiting_resistor
                 ? Value(std::string(pad.exact.topology->parts[*limit->limiting_resistor].name))
                 : Value()));
  return group(std::move(name), std::move(column), std::move(members), limit != nullptr);
}

// Gives one value per ResistorHeat, in the order the thermal result lists them; with no thermal
// result it gives an empty list.
template <class Field>
std::vector<Value> per_resistor(const PadThermal* t, Field field) {
  std::vector<Value> values;
  if (t)
    for (const ResistorHeat& heat : t->resistors)
      values.push_back(field(heat));
  return values;
}

}  // namespace

// Needs options.thermal to be set, since it is dereferenced unconditionally. The order is:
// settings, per-part derated and allowed watts, the figures that need an input power, then the two
// limit groups. The whole group counts as present only when the pad has a thermal result.
Figure thermal_group(const PadReport& pad, const BuildOptions& options) {
  const ThermalOptions& o = *options.thermal;
  const std::span<const Part> parts = pad.exact.topology->parts;
  const PadThermal* t = pad.thermal ? &*pad.thermal : nullptr;
  std::vector<Figure> members;
  members.push_back(single("ambient_c", "ambient_c", Form::kSetting, o.ambient_c));
  members.push_back(single("derating_knee_c", "knee_c", Form::kSetting, o.derating.knee_c));
  members.push_back(single("derating_max_c", "max_c", Form::kSetting, o.derating.max_c));
  members.push_back(single("package", std::nullopt, Form::kPlain, o.package));
  members.push_back(single("rth_k_per_w", "rth_k_per_w", Form::kSetting, o.rth_kelvin_per_watt));
  // True when no thermal resistance was given, so the typical one for the package is in use.
  members.push_back(single("rth_typical", std::nullopt, Form::kPlain, !o.rth_given));
  // Duty is held as a fraction and shown as a percentage: 0.25 becomes 25.
  members.push_back(single("duty_percent", "duty_pct", Form::kSetting, o.duty * 100.0_ext));
  members.push_back(single("power_enters", "power_enters", Form::kPlain,
                           std::string(o.reverse ? "load" : "source")));
  members.push_back(
      per_part("derated_watts", "derated_watts", "derated", Form::kWatts, parts,
               per_resistor(t, [](const ResistorHeat& h) { return Value(h.derated_watts); })));
  members.push_back(
      per_part("allowed_watts", "allowed_watts", "", Form::kWatts, parts,
               per_resistor(t, [](const ResistorHeat& h) { return Value(h.allowed_watts); })));
  // These figures exist only when an input power was asked for. Even then the budget may be
  // missing, and its values are then empty.
  if (options.power_watts) {
    const HeatBudget* b = t && t->budget ? &*t->budget : nullptr;
    members.push_back(single("average_watts", "average_watts", Form::kWatts,
                             b ? Value(b->average_watts) : Value()));
    members.push_back(single("reflected_watts", "reflected_watts", Form::kWatts,
                             b ? Value(b->reflected_watts) : Value()));
    members.push_back(single("termination_watts", "termination_watts", Form::kWatts,
                             b ? Value(b->termination_watts) : Value()));
    members.push_back(
        per_part("watts", "watts", "heat", Form::kWatts, parts,
                 per_resistor(t, [](const ResistorHeat& h) { return maybe(h.watts); })));
    // The per-part heat figure also carries the power dissipated in the termination, as its load
    // value.
    members.back().load = b ? Value(b->termination_watts) : Value();
    members.push_back(
        per_part("film_c", "film_c", "film \u00b0C", Form::kCelsius, parts,
                 per_resistor(t, [](const ResistorHeat& h) { return maybe(h.film_c); })));
    members.push_back(
        per_part("headroom_watts", "headroom_watts", "headroom", Form::kWatts, parts,
                 per_resistor(t, [](const ResistorHeat& h) { return maybe(h.headroom_watts); })));
    members.push_back(
        per_part("over_temperature", "over_temperature", "", Form::kLimitCheck, parts,
                 per_resistor(t, [](const ResistorHeat& h) { return Value(h.over); })));
  }
  // Each direction's members take its own column prefix, so the two groups' CSV columns never
  // collide.
  members.push_back(limit_group("from_source", "from_source_", pad, t ? &t->forward : nullptr));
  members.push_back(limit_group("from_load", "from_load_", pad, t ? &t->reverse : nullptr));
  return group("thermal", "thermal_", std::move(members), t != nullptr);
}

}  // namespace padtool

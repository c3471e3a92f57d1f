// The power and rating groups of a pad's figures.
#include "padtool/figures/figure_groups.hpp"

namespace padtool {

// Same members whether or not pad.power holds a budget; without one, every value is empty and the
// group's last argument records that nothing was computed.
Figure power_group(const PadReport& pad, const BuildOptions& options) {
  const std::span<const Part> parts = pad.exact.topology->parts;
  const PowerBudget* p = pad.power ? &*pad.power : nullptr;
  std::vector<Figure> members;
  members.push_back(
      single("input_watts", "input_watts", Form::kWatts, p ? Value(p->input_watts) : Value()));
  members.push_back(single("input_dbm", std::nullopt, Form::kDbm,
                           p ? Value(watts_to_dbm(p->input_watts)) : Value()));
  members.push_back(
      per_part("watts", "watts", "watts", Form::kWatts, parts,
               p ? std::vector<Value>(p->resistor_watts.begin(), p->resistor_watts.end())
                 : std::vector<Value>{}));
  // The load's dissipation goes both on the per-part figure's load entry and, next, as its own
  // load_watts figure.
  members.back().load = p ? Value(p->load_watts) : Value();
  members.push_back(
      single("load_watts", "load_watts", Form::kWatts, p ? Value(p->load_watts) : Value()));
  // over_rating is added by the run's option, not by whether this pad has a rating, so every pad
  // of the run gets the column; without pad.rating the empty vector becomes one empty value per
  // part in per_part.
  if (options.rating_watts) {
    std::vector<Value> over;
    // Each flag as a bool: a vector<bool>'s element is a proxy, which some C++ libraries let a
    // Value take as a number.
    if (pad.rating)
      for (const bool flag : pad.rating->over_rating)
        over.emplace_back(flag);
    members.push_back(
        per_part("over_rating", "over_rating", "rating", Form::kLimitCheck, parts, over));
  }
  return group("power", "", std::move(members), p != nullptr);
}

Figure rating_group(const PadReport& pad) {
  const PowerRating* r = pad.rating ? &*pad.rating : nullptr;
  std::vector<Figure> members;
  members.push_back(
      single("rating_watts", std::nullopt, Form::kWatts, r ? Value(r->rating_watts) : Value()));
  members.push_back(single("max_input_watts", "max_input_watts", Form::kWatts,
                           r ? maybe(r->max_input_watts) : Value()));
  // max_input_dbm and limited_by are added only when a maximum input exists, so these two members
  // depend on the pad.
  if (r && r->max_input_watts) {
    members.push_back(
        single("max_input_dbm", std::nullopt, Form::kDbm, watts_to_dbm(*r->max_input_watts)));
    // limiting_resistor is dereferenced whenever max_input_watts is set, so the rating must fill
    // both together, with an index inside the topology's parts.
    const Part& limiting = pad.exact.topology->parts[*r->limiting_resistor];
    members.push_back(single("limited_by", std::nullopt, Form::kPlain, std::string(limiting.name)));
  }
  return group("rating", "", std::move(members), r != nullptr);
}

}  // namespace padtool

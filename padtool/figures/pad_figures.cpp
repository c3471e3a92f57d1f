/*
 * Builds the named-figure tree for one pad. pad_figures gathers, under an unnamed group whose CSV
 * prefix is the topology's name, the exact network's resistors and network members, then the
 * groups the run's options and context enable, then notes, then the check and diagnosis groups
 * when asked for or present. network_members serves both the exact network and the standard-value
 * build, so both carry the same shares, attenuation, per-port match and topology extras. Given no
 * NetworkFigures, it yields the same members with empty values, which keeps every pad's columns
 * alike.
 */
#include "padtool/figures/pad_figures.hpp"

#include "padtool/figures/figure_groups.hpp"

namespace padtool {

namespace {

// Turns each element into a Value through the vector's range constructor, so any element type a
// Value can be built from works here, the notes' strings included.
template <class Number>
std::vector<Value> values_of(const std::vector<Number>& numbers) {
  return {numbers.begin(), numbers.end()};
}

// With m null all four members hold an empty Value, so a pad without figures still has the port's
// columns; columns are prefixed with the port's tag and "_", and reflection is given no column
// name.
Figure port_group(const Port& port, const PortMatch* m) {
  return group(
      std::string(port.name), std::string(port.tag) + "_",
      {single("ohms", "ohm", Form::kOhms, m ? Value(m->resistance) : Value()),
       single("reflection", std::nullopt, Form::kRatio, m ? Value(m->reflection) : Value()),
       single("return_loss_db", "return_loss_db", Form::kReturnLoss,
              m ? Value(m->return_loss_db) : Value()),
       single("vswr", "vswr", Form::kRatio, m ? maybe(m->vswr) : Value())});
}

// An empty notes vector gives an empty list figure, not a missing one.
Figure notes_figure(const std::vector<std::string>& notes) {
  Figure f;
  f.name = "notes";
  f.column = "notes";
  f.shape = Shape::kList;
  f.values = values_of(notes);
  return f;
}

}  // namespace

Figure per_part(std::string name, std::string column, std::string heading, Form form,
                std::span<const Part> parts, std::vector<Value> values) {
  Figure f;
  f.name = std::move(name);
  f.column = std::move(column);
  f.heading = std::move(heading);
  f.form = form;
  f.shape = Shape::kPerPart;
  f.parts = parts;
  // An empty values vector becomes one empty Value per part, so callers with nothing computed can
  // pass {} and still get parts.size() entries; a non-empty one is kept as passed.
  f.values = values.empty() ? std::vector<Value>(parts.size()) : std::move(values);
  return f;
}

std::vector<Figure> network_members(const Topology& topology, const NetworkFigures* f) {
  std::vector<Figure> members;
  members.push_back(per_part("share_percent", "share_pct", "share", Form::kShare, topology.parts,
                             f ? values_of(f->shares_percent) : std::vector<Value>{}));
  // The load's share rides on the share figure beside the per-part shares, and is also pushed on
  // its own as load_share_percent.
  members.back().load = f ? Value(f->load_share_percent) : Value();
  members.push_back(single("load_share_percent", "load_share_pct", Form::kShare,
                           f ? Value(f->load_share_percent) : Value()));
  members.push_back(single("attenuation_db", "attenuation_db", Form::kDecibels,
                           f ? Value(Extended(f->attenuation_db)) : Value()));
  // f->ports is indexed by the topology's port position, as f->extra is by extra's, so each must
  // have at least as many entries as the topology lists.
  for (std::size_t p = 0; p < topology.ports.size(); ++p)
    members.push_back(port_group(topology.ports[p], f ? &f->ports[p] : nullptr));
  // The topology's own figures, in dB; their heading lets the table show them.
  for (std::size_t k = 0; k < topology.extra.size(); ++k) {
    const ExtraFigure& extra = topology.extra[k];
    members.push_back(single(std::string(extra.name), std::string(extra.name), Form::kDecibels,
                             f ? Value(f->extra[k]) : Value()));
    members.back().heading = extra.heading;
  }
  return members;
}

Figure standard_group(const PadReport& pad, ESeries series, Real loss_db) {
  const Topology& topology = *pad.exact.topology;
  // The chosen values and their network figures are optional apart, so resistors come from s and
  // the network members from f independently.
  const StandardChoice* s = pad.standard ? &*pad.standard : nullptr;
  const NetworkFigures* f = pad.standard_figures ? &*pad.standard_figures : nullptr;
  std::vector<Figure> members;
  members.push_back(per_part("ohms", "ohm", std::string(e_series_name(series)), Form::kOhms,
                             topology.parts,
                             s ? values_of(s->network.resistors) : std::vector<Value>{}));
  // One label per part even with no choice (empty strings), so the labels stay the same length as
  // the parts.
  for (std::size_t i = 0; i < topology.parts.size(); ++i)
    members.back().labels.push_back(s ? built_label(pad, i) : std::string());
  for (Figure& m : network_members(topology, f))
    members.push_back(std::move(m));
  members.push_back(
      single("series", std::nullopt, Form::kPlain, std::string(e_series_name(series))));
  // Achieved attenuation minus the step's target; for example 10.2 dB built against a 10 dB step
  // gives 0.2 dB.
  members.push_back(single("attenuation_error_db", "error_db", Form::kDecibels,
                           f ? Value(Extended(f->attenuation_db) - loss_db) : Value()));
  return group("standard", "std_", std::move(members), s != nullptr);
}

Figure pad_figures(const PadReport& pad, const FigureContext& context) {
  // The exact topology is dereferenced without a test, so every pad must have one; context.options
  // below is likewise required to be non-null.
  const Topology& topology = *pad.exact.topology;
  std::vector<Figure> members;
  members.push_back(
      per_part("ohms", "ohm", "ohm", Form::kOhms, topology.parts, values_of(pad.exact.resistors)));
  // The exact figures are passed by address, never null, so the exact network's members are always
  // filled.
  for (Figure& m : network_members(topology, &pad.exact_figures))
    members.push_back(std::move(m));
  members.push_back(single("topology", std::nullopt, Form::kPlain, std::string(topology.name)));
  members.push_back(single("caption", std::nullopt, Form::kPlain, caption(topology)));
  members.back().in_json = false;
  const BuildOptions& options = *context.options;
  if (context.series)
    members.push_back(standard_group(pad, *context.series, context.loss_db));
  if (options.power_watts)
    members.push_back(power_group(pad, options));
  if (options.rating_watts)
    members.push_back(rating_group(pad));
  if (options.thermal)
    members.push_back(thermal_group(pad, options));
  if (options.tolerance)
    members.push_back(tolerance_group(pad, options));
  if (options.rf)
    members.push_back(response_group(pad, *options.rf));
  // The band design needs the frequency options, the band request and a chosen series all at once.
  if (options.rf && options.band && context.series)
    members.push_back(band_group(pad, *options.rf, context.loss_db));
  members.push_back(notes_figure(pad.notes));
  if (options.check)
    members.push_back(check_group(pad));
  if (pad.diagnosis)
    members.push_back(diagnosis_group(pad));
  // Unnamed so its members sit at the pad's top level; the prefix is the topology's name and "_",
  // e.g. "T_".
  return group("", std::string(topology.name) + "_", std::move(members));
}

}  // namespace padtool

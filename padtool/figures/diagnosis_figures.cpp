// The diagnosis group of a pad's figures (diagnose): the verdict and the suspect, each part's
// nominal and fitted value with its sigma, deviation and verdict word, and what the fit had to
// go on: the noise, the residual and the frequencies.
#include "padtool/figures/figure_groups.hpp"

namespace padtool {

namespace {

// Each part's figure from its diagnosis, none for a part left out (a wire has no value).
template <class Field>
std::vector<Value> per_diagnosed_part(const Topology& topology, const Diagnosis& d, Field field) {
  // Sized to the part count with empty values, so a part without a diagnosis stays absent; parts
  // are matched by name, so when two diagnoses share a name the later one wins.
  std::vector<Value> values(topology.parts.size());
  for (std::size_t i = 0; i < topology.parts.size(); ++i)
    for (const PartDiagnosis& part : d.parts)
      if (part.name == topology.parts[i].name)
        values[i] = field(part);
  return values;
}

// Diagnoses hold doubles, while figure values take the extended type, so every number is widened
// here.
Value number_of(double x) {
  return Value(Extended(x));
}

// A figure the fit could not give, such as a missing sigma, stays absent.
Value maybe_number(const std::optional<double>& x) {
  return x ? number_of(*x) : Value();
}

}  // namespace

// `pad.diagnosis` is dereferenced without a check, so it must be present before this is called;
// the group always counts as computed.
Figure diagnosis_group(const PadReport& pad) {
  const Diagnosis& d = *pad.diagnosis;
  const Topology& topology = *pad.exact.topology;
  const std::span<const Part> parts = topology.parts;
  std::vector<Figure> members;
  members.push_back(
      single("verdict", "verdict", Form::kPlain, std::string(verdict_word(d.verdict))));
  // The suspect is left absent when the diagnosis names none.
  members.push_back(
      single("suspect", "suspect", Form::kPlain, d.suspect ? Value(*d.suspect) : Value()));
  members.push_back(single("reason", "reason", Form::kPlain, d.reason));
  members.push_back(per_part("nominal_ohm", "nominal_ohm", "nominal", Form::kOhms, parts,
                             per_diagnosed_part(topology, d, [](const PartDiagnosis& p) {
                               return number_of(p.nominal_ohm);
                             })));
  members.push_back(per_part("fitted_ohm", "fitted_ohm", "fitted", Form::kOhms, parts,
                             per_diagnosed_part(topology, d, [](const PartDiagnosis& p) {
                               return number_of(p.fitted_ohm);
                             })));
  members.push_back(per_part("sigma_ohm", "sigma_ohm", "sigma", Form::kOhms, parts,
                             per_diagnosed_part(topology, d, [](const PartDiagnosis& p) {
                               return maybe_number(p.sigma_ohm);
                             })));
  members.push_back(per_part("deviation_percent", "deviation_pct", "deviation %", Form::kRatio,
                             parts, per_diagnosed_part(topology, d, [](const PartDiagnosis& p) {
                               // The deviation is kept as a fraction and shown as a percent: 0.05
                               // becomes 5.
                               return number_of(p.deviation * 100.0);
                             })));
  members.push_back(per_part("part_verdict", "verdict", "verdict", Form::kPlain, parts,
                             per_diagnosed_part(topology, d, [](const PartDiagnosis& p) {
                               return Value(std::string(verdict_word(p.verdict)));
                             })));
  // Whether the inductance figures appear is decided by the first diagnosed part alone; an empty
  // parts list gives none of them.
  if (!d.parts.empty() && d.parts.front().fitted_henry) {
    members.push_back(per_part("nominal_henry", "nominal_h", "nominal L-R2C", Form::kHenry, parts,
                               per_diagnosed_part(topology, d, [](const PartDiagnosis& p) {
                                 return maybe_number(p.nominal_henry);
                               })));
    members.push_back(per_part("fitted_henry", "fitted_h", "fitted L-R2C", Form::kHenry, parts,
                               per_diagnosed_part(topology, d, [](const PartDiagnosis& p) {
                                 return maybe_number(p.fitted_henry);
                               })));
    members.push_back(per_part("sigma_henry", "sigma_h", "sigma L", Form::kHenry, parts,
                               per_diagnosed_part(topology, d, [](const PartDiagnosis& p) {
                                 return maybe_number(p.sigma_henry);
                               })));
  }
  // `noise[0]` goes with S11 and `noise[1]` with S21, the reflection and the transmission that the
  // fit had to go on.
  members.push_back(single("noise_s11", "noise_s11", Form::kRatio, number_of(d.noise[0])));
  members.push_back(single("noise_s21", "noise_s21", Form::kRatio, number_of(d.noise[1])));
  members.push_back(single("residual", "residual", Form::kRatio, number_of(d.residual)));
  members.push_back(single("lowest_hz", "lowest_hz", Form::kHertz, number_of(d.lowest_hz)));
  members.push_back(single("highest_hz", "highest_hz", Form::kHertz, number_of(d.highest_hz)));
  // The count is widened to the unsigned type that `Value` holds for counts.
  members.push_back(single("points", "points", Form::kPlain, static_cast<std::uint64_t>(d.points)));
  members.push_back(single("one_path", "one_path", Form::kPlain, d.one_path));
  return group("diagnosis", "diag_", std::move(members));
}

}  // namespace padtool

/*
 * Builds the model a pad is fitted with. The constructor builds the nominal RF network with each
 * non-zero resistor as a part and each zero one as a wire, and refers its first two ports to the
 * measurement's references. It then groups the built parts by ganging. Each group has a log-ratio
 * resistance parameter at index g and, when inductance is fitted, a nanohenry parameter at
 * groups_.size() + g. network_at rewrites the working copy network_ from nominal_ in place, so the
 * reference it returns changes on every call.
 */
#include "padtool/diagnosis/pad_model.hpp"

#include <algorithm>
#include <cmath>

namespace padtool {

namespace {

constexpr double kHenryPerUnit = 1e-9;  // the inductance parameters are in nanohenries

// Gives the package's L minus R^2 C at the given resistance: with 0.5 nH, 1 pF and 10 ohms this is
// 0.5e-9 - 100 x 1e-12 = 0.4 nH.
double effective_henry(double ohms, const Parasitics& p) {
  return static_cast<double>(p.series_henry) - ohms * ohms * static_cast<double>(p.parallel_farad);
}

}  // namespace

PadModel::PadModel(const PadNetwork& pad, std::span<const Parasitics> parasitics,
                   const std::array<double, 2>& reference_ohms, bool fit_inductance)
    : fit_inductance_(fit_inductance) {
  const Topology& topology = *pad.topology;
  std::vector<PartBuild> builds;
  for (const Real& ohms : pad.resistors)
    builds.push_back(ohms == Real(0.0_ext) ? PartBuild::kWire : PartBuild::kPart);
  nominal_ = rf_network(pad, builds, parasitics);
  for (std::size_t p = 0; p < nominal_.ports.size() && p < 2; ++p)
    nominal_.ports[p].reference_ohms = Extended(reference_ohms[p]);
  // A group for each built part that is not ganged to an earlier one; ganged parts join it.
  std::vector<int> group_of(topology.parts.size(), -1);
  // A ganged part joins its lead's group only when the lead has an earlier index and is a built
  // part, because only then is group_of[lead] already set. Otherwise the ganged part starts a
  // group of its own.
  for (std::size_t i = 0; i < topology.parts.size(); ++i) {
    if (builds[i] != PartBuild::kPart)
      continue;
    const int lead = topology.parts[i].same_as;
    if (lead != kNotGanged && group_of[static_cast<std::size_t>(lead)] >= 0) {
      group_of[i] = group_of[static_cast<std::size_t>(lead)];
      groups_[static_cast<std::size_t>(group_of[i])].parts.push_back(i);
      continue;
    }
    group_of[i] = static_cast<int>(groups_.size());
    groups_.push_back({{i}});
  }
  // network_ starts as the nominal network; network_at then rewrites only the grouped parts' ohms
  // and, with inductance fitted, their own parasitics.
  network_ = nominal_;
}

std::vector<double> PadModel::nominal_parameters() const {
  std::vector<double> x(parameter_count(), 0.0);
  // Resistance parameters stay 0, a ratio of e^0 = 1. Inductance parameters start at the package's
  // effective value in nanohenries.
  if (fit_inductance_)
    for (std::size_t g = 0; g < groups_.size(); ++g)
      x[inductance_parameter(g)] = nominal_henry(g) / kHenryPerUnit;
  return x;
}

std::vector<double> PadModel::parameters_for(std::span<const double> ohms) const {
  std::vector<double> x = nominal_parameters();
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    // Only each group's first part's resistance is read. A zero, negative or non-finite ratio
    // falls back to 0, the nominal; others are clamped, so 1e15 times nominal gives 30 rather than
    // about 34.5.
    const double ratio = ohms[groups_[g].parts.front()] / nominal_ohms(g);
    x[g] = std::isfinite(ratio) && ratio > 0.0
               ? std::clamp(std::log(ratio), -kLargestLogRatio, kLargestLogRatio)
               : 0.0;
  }
  return x;
}

double PadModel::nominal_ohms(std::size_t group) const {
  return static_cast<double>(nominal_.parts[groups_[group].parts.front()].ohms);
}

double PadModel::nominal_henry(std::size_t group) const {
  const RfPart& part = nominal_.parts[groups_[group].parts.front()];
  return effective_henry(static_cast<double>(part.ohms), nominal_.of(part));
}

double PadModel::group_ohms(std::size_t group, std::span<const double> parameters) const {
  return nominal_ohms(group) *
         std::exp(std::clamp(parameters[group], -kLargestLogRatio, kLargestLogRatio));
}

double PadModel::group_henry(std::size_t group, std::span<const double> parameters) const {
  return fit_inductance_ ? parameters[inductance_parameter(group)] * kHenryPerUnit
                         : nominal_henry(group);
}

const RfNetwork& PadModel::network_at(std::span<const double> parameters) {
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    // Uses the same clamp as group_ohms, so the built network and the reported resistance agree
    // even for a parameter that the minimiser pushed beyond 30.
    const double ratio = std::exp(std::clamp(parameters[g], -kLargestLogRatio, kLargestLogRatio));
    for (const std::size_t i : groups_[g].parts) {
      RfPart& part = network_.parts[i];
      // Each part scales its own nominal value, so ganged parts keep their ratio to one another.
      part.ohms = nominal_.parts[i].ohms * Extended(ratio);
      // The fitted inductance replaces the package's parasitics with a series L alone and zero
      // parallel C, modelling the part as R + jwL_eff.
      if (fit_inductance_)
        part.own = Parasitics{
            .series_henry = Extended(parameters[inductance_parameter(g)] * kHenryPerUnit),
            .parallel_farad = 0.0_ext};
    }
  }
  return network_;
}

}  // namespace padtool

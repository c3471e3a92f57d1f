#pragma once
// The model a measured pad is fitted with: the pad's RF network (each built part R with its
// package's series L and parallel C, the pad's topology), its ports referred to the
// measurement's references, and its free parameters.
//
// A parameter moves a group of parts: a part and those ganged to it (`same_as`), which a
// two-port measurement cannot tell apart. The resistance parameter is the natural logarithm of
// the group's ratio to its nominal value, so that it stays positive and a deviation reads as a
// fraction; an open part is a large parameter, a shorted one a large negative one. With the
// effective inductance fitted as well, each group has a second parameter, L - R^2 C in
// nanohenries, and its parts are modelled as R + jwL_eff alone: below the band where the w^2
// terms show, the part's admittance is 1/R - jw(L - R^2 C)/R^2, so that only that difference
// is seen, never L and C apart.

#include <span>
#include <string_view>
#include <vector>

#include "padtool/measurement/measured_two_port.hpp"
#include "padtool/network/pad_network.hpp"
#include "padtool/rf/rf_network.hpp"

namespace padtool {

/// The largest magnitude of a resistance parameter: e^30 is 10^13 times the nominal value,
/// beyond any open a measurement sees.
inline constexpr double kLargestLogRatio = 30.0;

/// One group of parts that a parameter moves.
struct PartGroup {
  std::vector<std::size_t> parts;  // part order; the first is the one reports name
};

class PadModel {
 public:
  /// The pad as built: its nominal values, each part's expected parasitics (part order), the
  /// measured references, and whether effective inductances are fitted.
  PadModel(const PadNetwork& pad, std::span<const Parasitics> parasitics,
           const std::array<double, 2>& reference_ohms, bool fit_inductance);

  std::size_t parameter_count() const { return groups_.size() * (fit_inductance_ ? 2 : 1); }
  const std::vector<PartGroup>& groups() const { return groups_; }
  bool fits_inductance() const { return fit_inductance_; }

  /// The parameters of the nominal pad: every ratio 1, every effective inductance the
  /// package's L - R^2 C.
  std::vector<double> nominal_parameters() const;

  /// The parameters that put the groups at these resistances (part order, one per part; a
  /// group takes its first part's), the inductances at their nominal values.
  std::vector<double> parameters_for(std::span<const double> ohms) const;

  /// The network the parameters describe.
  const RfNetwork& network_at(std::span<const double> parameters);

  /// Each group's resistance (its first part's) and effective inductance at the parameters.
  double group_ohms(std::size_t group, std::span<const double> parameters) const;
  double group_henry(std::size_t group, std::span<const double> parameters) const;

  /// The nominal resistance of a group and its nominal effective inductance.
  double nominal_ohms(std::size_t group) const;
  double nominal_henry(std::size_t group) const;

  /// The parameter of a group's inductance.
  std::size_t inductance_parameter(std::size_t group) const { return groups_.size() + group; }

 private:
  RfNetwork nominal_;
  RfNetwork network_;
  std::vector<PartGroup> groups_;
  bool fit_inductance_;
};

}  // namespace padtool

#pragma once
// What diagnose asks of a report beside the pad as built: the measurement, the parts'
// tolerance, what is fitted and the parasitics the parts are expected to have.

#include <string>

#include "padtool/measurement/measured_two_port.hpp"
#include "padtool/rf/part_parasitics.hpp"

namespace padtool {

/// The tolerance of the parts when none is given: 1 %.
inline constexpr double kDefaultDiagnoseTolerance = 0.01;

struct DiagnoseOptions {
  MeasuredTwoPort measured;
  double tolerance = kDefaultDiagnoseTolerance;  // a fraction
  bool fit_inductance = false;                   // each part's L - R^2 C fitted as well
  std::string package;                           // the expected parasitics' package, by name
  Parasitics parasitics;                         // each part's expected parasitics
};

}  // namespace padtool

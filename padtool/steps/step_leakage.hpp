#pragma once
// Leakage past a section switched in: the open contacts of its two switches put their
// off-capacitances in series across the pad, so some signal goes round it. The pair's isolation
// I is the loss of that path alone in the line, 20 log10 |1 + Z / (2 R)| with Z = 2 / (jwC) the
// two capacitances in series. A section of attenuation A then passes the pad's signal and the
// leak's, 10^(-(I - A)/20) of it in amplitude, in whatever phase, so its step may move by
//
//   20 log10(1 + 10^(-(I - A)/20))  up to  20 log10(1 - 10^(-(I - A)/20)).
//
// Worked example: I - A = 20 dB gives +0.83 dB and -0.92 dB. A section is worth a warning when
// it comes within 20 dB of the isolation at the top of the band.

#include <optional>
#include <span>
#include <vector>

#include "padtool/steps/step_section.hpp"

namespace padtool {

inline constexpr double kLeakageMarginDb = 20.0;

/// The ripple a leak `margin_db` (I - A) below the signal can cause: the rise, and the fall
/// (none when the leak can cancel the signal, margin_db at or below 0).
struct LeakageRipple {
  double rise_db = 0.0;
  std::optional<double> fall_db;
};
LeakageRipple leakage_ripple(double margin_db);

/// The isolation of a switch pair of `off_farad` at `hz` in a line of `ohms` (dB).
double switch_isolation_db(double off_farad, double hz, double ohms);

/// A section within kLeakageMarginDb of its switches' isolation at the top of the band.
struct LeakageWarning {
  std::size_t section = 0;  // from 0
  double isolation_db = 0.0;
  double hz = 0.0;
  LeakageRipple ripple;
};

/// The warnings of `sections` at `top_hz`; none with no off-capacitance.
std::vector<LeakageWarning> leakage_warnings(std::span<const StepSection> sections,
                                             const StepPlan& plan, double top_hz);

}  // namespace padtool

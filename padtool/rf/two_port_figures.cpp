#include "padtool/rf/two_port_figures.hpp"

#include <cmath>
#include <numbers>

namespace padtool {

namespace {

std::optional<Extended> vswr_of(Extended magnitude) {
  if (!(magnitude < 1.0L))
    return std::nullopt;
  return (1.0L + magnitude) / (1.0L - magnitude);
}

Extended degrees(Extended radians) {
  return radians * 180.0L / std::numbers::pi_v<Extended>;
}

TwoPortFigures figures_of(Extended s11, Extended s21, Extended s22, Extended phase) {
  TwoPortFigures f;
  f.attenuation_db = loss_db(s21);
  f.phase_deg = phase;
  f.return_loss_in_db = loss_db(s11);
  f.return_loss_out_db = loss_db(s22);
  f.vswr_in = vswr_of(s11);
  f.vswr_out = vswr_of(s22);
  return f;
}

}  // namespace

Extended loss_db(Extended magnitude) {
  // Below this magnitude the figure would pass the ceiling (10^(-300/20) = 1e-15).
  constexpr Extended kSmallest = 1e-15L;
  if (!(magnitude > kSmallest))
    return kSweepReturnLossCeilingDb;
  return -20.0L * std::log10(magnitude);
}

TwoPortFigures two_port_figures(const ScatteringMatrix<Complex>& s) {
  return figures_of(std::abs(s(0, 0)), std::abs(s(1, 0)), std::abs(s(1, 1)),
                    degrees(std::arg(s(1, 0))));
}

TwoPortFigures two_port_figures(const ScatteringMatrix<Extended>& s) {
  return figures_of(std::fabs(s(0, 0)), std::fabs(s(1, 0)), std::fabs(s(1, 1)),
                    s(1, 0) < 0.0L ? 180.0L : 0.0L);
}

}  // namespace padtool

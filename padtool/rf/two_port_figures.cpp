#include "padtool/rf/two_port_figures.hpp"

#include <cmath>

#include "numeric/arc_tangent.hpp"

namespace padtool {

namespace {

// |x|^2 above which no figure is held at the ceiling (10^(-300/10) = 1e-30).
constexpr double kSmallestSquared = 1e-30;

// -10 log10 |x|^2: the same figure as -20 log10 |x|, without the square root. Through padcalc's
// own logarithm, so that every machine writes the same last digit (C libraries and JavaScript
// engines each round their double logarithm their own way); then to the double precision of
// the S-parameters it comes from.
Extended loss_of_squared(double squared) {
  if (!(squared > kSmallestSquared))
    return kSweepReturnLossCeilingDb;
  // 10 log10 x = (10 / ln 10) ln x, and the natural logarithm costs less than the decimal one.
  constexpr Extended kTenOverLnTen = 4.34294481903251827651128918916605082_ext;
  return static_cast<double>(-kTenOverLnTen * padcalc::portable_log(squared));
}

// The phase of S21 in degrees, from padcalc's own arc tangent for the same reason.
double phase_deg(const Complex& z) {
  const Extended radians = padcalc::arc_tangent(z.imag(), z.real());
  return static_cast<double>(radians * (180.0_ext / padcalc::kPi));
}

std::optional<Extended> vswr_of(double squared) {
  if (!(squared < 1.0))
    return std::nullopt;
  const double magnitude = std::sqrt(squared);
  return (1.0 + magnitude) / (1.0 - magnitude);
}

}  // namespace

Extended loss_db(Extended magnitude) {
  return loss_of_squared(static_cast<double>(magnitude * magnitude));
}

TwoPortFigures two_port_figures(const Complex& s11, const Complex& s21, const Complex& s22) {
  const double in = squared_magnitude(s11), through = squared_magnitude(s21),
               out = squared_magnitude(s22);
  TwoPortFigures f;
  f.attenuation_db = loss_of_squared(through);
  f.phase_deg = phase_deg(s21);
  f.return_loss_in_db = loss_of_squared(in);
  f.return_loss_out_db = loss_of_squared(out);
  f.vswr_in = vswr_of(in);
  f.vswr_out = vswr_of(out);
  return f;
}

TwoPortFigures two_port_figures(const ScatteringMatrix<Complex>& s) {
  return two_port_figures(s(0, 0), s(1, 0), s(1, 1));
}

TwoPortFigures two_port_figures(const ScatteringMatrix<Extended>& s) {
  const auto complex = [](Extended x) { return Complex(static_cast<double>(x), 0.0); };
  return two_port_figures(complex(s(0, 0)), complex(s(1, 0)), complex(s(1, 1)));
}

}  // namespace padtool

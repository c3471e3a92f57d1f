#include "numeric/arc_tangent.hpp"

namespace padcalc {

namespace {

// Terms of the series kept; t^2 <= 0.0396 makes the 16th term smaller than 2^-64 of the sum.
constexpr int kSeriesTerms = 15;
// The largest ratio the series takes; a larger one is halved in angle first.
constexpr Extended kSeriesReach = 0.2_ext;

// atan t for |t| <= 0.2, from the odd series summed from its smallest term.
Extended small_arc_tangent(Extended t) noexcept {
  const Extended t2 = t * t;
  Extended sum = 0.0_ext;
  for (int k = kSeriesTerms - 1; k >= 0; --k) {
    const Extended term = 1.0_ext / static_cast<Extended>(2 * k + 1);
    sum = (k % 2 == 0 ? term : -term) + t2 * sum;
  }
  return t * sum;
}

// The same angle's tangent at half the angle: atan t = 2 atan(half_angle(t)).
Extended half_angle(Extended t) noexcept {
  return t / (1.0_ext + padcalc::sqrt(1.0_ext + t * t));
}

}  // namespace

Extended arc_tangent(Extended y, Extended x) noexcept {
  const Extended half_pi = kPi / 2.0_ext;
  if (isnan(x) || isnan(y))
    return x + y;
  const Extended ay = fabs(y), ax = fabs(x);
  if (ay == 0.0_ext)
    return signbit(x) ? (signbit(y) ? -kPi : kPi) : y;
  if (ax == 0.0_ext)
    return signbit(y) ? -half_pi : half_pi;
  Extended angle = half_pi;
  if (isinf(ax)) {
    angle = isinf(ay) ? kPi / 4.0_ext : 0.0_ext;
  } else if (!isinf(ay)) {
    const bool steep = ay > ax;
    Extended t = steep ? ax / ay : ay / ax;
    Extended doubling = 1.0_ext;
    while (t > kSeriesReach) {  // at most twice: 1 -> 0.414 -> 0.199
      t = half_angle(t);
      doubling *= 2.0_ext;
    }
    const Extended reduced = doubling * small_arc_tangent(t);
    angle = steep ? half_pi - reduced : reduced;
  }
  if (signbit(x))
    angle = kPi - angle;
  return signbit(y) ? -angle : angle;
}

}  // namespace padcalc

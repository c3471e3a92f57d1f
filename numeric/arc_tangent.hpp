#pragma once
// The angle of the point (x, y), in radians from -pi to pi, as the C library's atan2 gives it
// (atan2(0, 0) is 0, atan2(0, -1) is pi) but with the same bits on every machine: it is
// worked with nothing but Extended's four operations and square root, which are correctly
// rounded in both of Extended's implementations, so the hardware and the software builds agree
// to the last bit, where C libraries and JavaScript engines do not.
//
// The ratio t = min / max of |x| and |y| (0 <= t <= 1), where above 0.2, is halved in angle
// (once or twice) by
//   atan t = 2 atan(t / (1 + sqrt(1 + t^2))),
// to at most 0.2, where 15 terms of t - t^3/3 + t^5/5 - ... reach the 64th bit; the octant is
// then put back. The error stays within a few units of the 64th bit, far below a double's last
// digit. Worked example: arc_tangent(1, 1) = 0.785398163397448309616
// (pi / 4); arc_tangent(-1, -1) = -2.35619449019234492885.

#include "numeric/extended.hpp"

namespace padcalc {

/// The angle of (x, y) in radians, from -pi to pi; y first, as for atan2.
Extended arc_tangent(Extended y, Extended x) noexcept;

}  // namespace padcalc

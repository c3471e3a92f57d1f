#pragma once
// An independent solution of the T and Pi networks for the analysis tests: nodal analysis with
// conductances in Extended, Gaussian elimination with partial pivoting, and the input power
// taken as the pad input voltage times the current that flows from the input node into the pad's
// resistors (not as VIN^2 / RIN, and not from the source current, whose 1 - VIN loses its digits
// when the pad's input resistance is far above RS).

#include <cmath>
#include <utility>

#include "numeric/real.hpp"

namespace padcalc::testing {

struct NodalPowers {
  Extended PIN;   // watts into the pad input
  Extended POUT;  // watts into the load
  Extended P[3];  // watts in the pad's resistors: R1, R2, R3 or RA, RB, RC
  Extended decibels() const { return log(PIN / POUT) * 4.342945_ext; }
  Extended share(int i) const { return 100 * P[i] / PIN; }
  Extended load_share() const { return 100 * POUT / PIN; }
};

/// Solves A v = b for n <= 3 unknowns in place.
inline void solve_linear(int n, Extended A[3][3], Extended b[3], Extended v[3]) {
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int row = col + 1; row < n; ++row) {
      if (fabs(A[row][col]) > fabs(A[pivot][col]))
        pivot = row;
    }
    for (int k = 0; k < n; ++k)
      std::swap(A[col][k], A[pivot][k]);
    std::swap(b[col], b[pivot]);
    for (int row = col + 1; row < n; ++row) {
      const Extended m = A[row][col] / A[col][col];
      for (int k = col; k < n; ++k)
        A[row][k] -= m * A[col][k];
      b[row] -= m * b[col];
    }
  }
  for (int row = n - 1; row >= 0; --row) {
    Extended sum = b[row];
    for (int k = row + 1; k < n; ++k)
      sum -= A[row][k] * v[k];
    v[row] = sum / A[row][row];
  }
}

/// T network: node a (pad input), b (centre), c (load); a 1-volt source behind RS.
inline NodalPowers solve_t_nodal(Extended RS, Extended RL, Extended R1, Extended R2, Extended R3) {
  const Extended GS = 1 / RS, GL = 1 / RL, G1 = 1 / R1, G2 = 1 / R2, G3 = 1 / R3;
  Extended A[3][3] = {{GS + G1, -G1, 0}, {-G1, G1 + G2 + G3, -G2}, {0, -G2, G2 + GL}};
  Extended b[3] = {GS, 0, 0};
  Extended v[3] = {};
  solve_linear(3, A, b, v);
  const Extended Va = v[0], Vb = v[1], Vc = v[2];
  return {.PIN = Va * (Va - Vb) * G1,
          .POUT = Vc * Vc * GL,
          .P = {(Va - Vb) * (Va - Vb) * G1, (Vb - Vc) * (Vb - Vc) * G2, Vb * Vb * G3}};
}

/// Pi network: node a (pad input), c (pad output, across the load).
inline NodalPowers solve_pi_nodal(Extended RS, Extended RL, Extended RA, Extended RB, Extended RC) {
  const Extended GS = 1 / RS, GL = 1 / RL, GA = 1 / RA, GB = 1 / RB, GC = 1 / RC;
  Extended A[3][3] = {{GS + GA + GC, -GC, 0}, {-GC, GC + GB + GL, 0}, {0, 0, 1}};
  Extended b[3] = {GS, 0, 0};
  Extended v[3] = {};
  solve_linear(2, A, b, v);
  const Extended Va = v[0], Vc = v[1];
  return {.PIN = Va * (Va * GA + (Va - Vc) * GC),
          .POUT = Vc * Vc * GL,
          .P = {Va * Va * GA, Vc * Vc * GB, (Va - Vc) * (Va - Vc) * GC}};
}

}  // namespace padcalc::testing

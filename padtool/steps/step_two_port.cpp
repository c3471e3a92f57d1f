/*
 * Converts between S-parameters and chain matrices, both referred to one real resistance, so
 * sections cascade by matrix product and read back as S-parameters.
 */
#include "padtool/steps/step_two_port.hpp"

#include <Eigen/LU>

namespace padtool {

ChainMatrix chain_matrix(const TwoPortS& s, double ohms) {
  const Complex one(1.0, 0.0);
  const Complex twice_s21 = 2.0 * s.s21;
  const Complex cross = s.s12 * s.s21;
  ChainMatrix m;
  m << ((one + s.s11) * (one - s.s22) + cross) / twice_s21,
      ohms * ((one + s.s11) * (one + s.s22) - cross) / twice_s21,
      ((one - s.s11) * (one - s.s22) - cross) / (twice_s21 * ohms),
      ((one - s.s11) * (one + s.s22) + cross) / twice_s21;
  return m;
}

TwoPortS scattering(const ChainMatrix& m, double ohms) {
  const Complex a = m(0, 0), b = m(0, 1) / ohms, c = m(1, 0) * ohms, d = m(1, 1);
  const Complex sum = a + b + c + d;
  return {.s11 = (a + b - c - d) / sum,
          .s12 = 2.0 * m.determinant() / sum,
          .s21 = 2.0 / sum,
          .s22 = (-a + b - c + d) / sum};
}

}  // namespace padtool

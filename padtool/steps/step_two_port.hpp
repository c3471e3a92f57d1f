#pragma once
// A section as a two-port, by its chain (ABCD) matrix, so that a state's sections multiply in
// the order they are cascaded:
//
//   [V1]   [A B] [V2]
//   [I1] = [C D] [I2]        (I2 flowing out of port 2 into what follows)
//
// A section is solved between two ports of the line's resistance R (its S-parameters,
// rf/nodal_scattering.hpp) and turned into its chain matrix; the product of a state's matrices,
// between a source and a load of R, gives the state's S-parameters back:
//
//   S21 = 2 / (A + B/R + C R + D),   S11 = (A + B/R - C R - D) / (A + B/R + C R + D),
//   S22 = (-A + B/R - C R + D) / (A + B/R + C R + D).
//
// Worked example: a series resistor of R ohms has A = D = 1, B = R, C = 0, so S21 = 2/3 (a loss
// of 3.52 dB) and S11 = S22 = 1/3.

#include <Eigen/Core>

#include "padtool/network/complex_scalar.hpp"

namespace padtool {

using ChainMatrix = Eigen::Matrix<Complex, 2, 2>;

/// A two-port's S-parameters, both ports referred to the line's resistance.
struct TwoPortS {
  Complex s11, s12, s21, s22;
};

/// The chain matrix of the two-port whose S-parameters (referred to `ohms`) are `s`; S21 must
/// not be zero (every section passes some signal).
ChainMatrix chain_matrix(const TwoPortS& s, double ohms);

/// The S-parameters of the two-port of chain matrix `m` between a source and a load of `ohms`.
TwoPortS scattering(const ChainMatrix& m, double ohms);

}  // namespace padtool

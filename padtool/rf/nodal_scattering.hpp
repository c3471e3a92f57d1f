#pragma once
// Scattering parameters of an N-port built of two-terminal branches, from one nodal solve.
//
// Nodes are numbered from 0, the common line. Each port is a pair of nodes with a real
// reference resistance R_k of its own (the source resistance at the input, the load resistance
// at the output). With the power waves of real references
//
//   a_k = (V_k + R_k I_k) / (2 sqrt R_k),   b_k = (V_k - R_k I_k) / (2 sqrt R_k),
//
// driving port j with an EMF E behind R_j and closing every other port with its own R_k gives
// a_j = E / (2 sqrt R_j) and no incident wave elsewhere, so with E = 1
//
//   S_kj = 2 V_k sqrt(R_j / R_k) - [k = j].
//
// The solve stamps every branch and each port's 1/R_k into the nodal admittance matrix,
// factors it once (LU, partial pivoting), and solves once per port with the Norton current 1/R_j
// of the EMF. A matched pad gives S_jj = 0, so it shows as a return loss at the ceiling.
//
// A wire joins its two nodes into one before the stamping: it has no finite admittance. A node
// that nothing reaches (left behind by a part that is not built) has no equation and is held at
// 0 V. The arithmetic is the scalar's: Extended for the resistive network at DC, Complex at a
// frequency.

#include <array>
#include <cmath>
#include <complex>
#include <span>

#include "padtool/rf/part_model.hpp"

namespace padtool {

inline constexpr int kMostNodes = 16;
inline constexpr int kMostPorts = 8;

template <class Scalar>
struct NodalBranch {
  int from = 0;
  int to = 0;
  Scalar admittance{};
  bool wire = false;  // joins the nodes; the admittance is not used
};

struct NodalPort {
  int plus = 0;
  int minus = 0;
  Extended reference_ohms = 50.0L;
};

template <class Scalar>
struct ScatteringMatrix {
  int ports = 0;
  std::array<std::array<Scalar, kMostPorts>, kMostPorts> s{};  // s[k][j] = S_(k+1)(j+1)

  const Scalar& operator()(int k, int j) const { return s[k][j]; }
};

namespace nodal_detail {

inline Extended size_of(Extended x) {
  return std::fabs(x);
}
inline Extended size_of(const Complex& z) {
  return std::fabs(z.real()) + std::fabs(z.imag());
}

// Each node's equation after wires have joined nodes: -1 for the common line, else its row.
struct NodeRows {
  std::array<int, kMostNodes> row{};
  int count = 0;
};

template <class Scalar>
NodeRows node_rows(int nodes, std::span<const NodalBranch<Scalar>> branches) {
  std::array<int, kMostNodes> root{};
  for (int n = 0; n < nodes; ++n)
    root[n] = n;
  const auto find = [&root](int n) {
    while (root[n] != n)
      n = root[n];
    return n;
  };
  for (const auto& b : branches)
    if (b.wire) {
      const int x = find(b.from), y = find(b.to);
      // The smaller number stays the root, so the common line (0) remains its group's root.
      root[x < y ? y : x] = x < y ? x : y;
    }
  NodeRows rows;
  std::array<int, kMostNodes> of_root{};
  of_root.fill(-2);
  for (int n = 0; n < nodes; ++n) {
    const int r = find(n);
    if (r == 0)
      rows.row[n] = -1;
    else {
      if (of_root[r] == -2)
        of_root[r] = rows.count++;
      rows.row[n] = of_root[r];
    }
  }
  return rows;
}

template <class Scalar>
struct NodalSystem {
  int size = 0;
  std::array<std::array<Scalar, kMostNodes>, kMostNodes> a{};
  std::array<int, kMostNodes> pivot_row{};

  void stamp(int p, int q, const Scalar& y) {
    if (p >= 0)
      a[p][p] += y;
    if (q >= 0)
      a[q][q] += y;
    if (p >= 0 && q >= 0 && p != q) {
      a[p][q] -= y;
      a[q][p] -= y;
    }
  }

  // In-place LU with partial pivoting; a column with no nonzero pivot belongs to a node that
  // nothing reaches and is left out of the solve.
  void factor() {
    for (int c = 0; c < size; ++c) {
      int best = c;
      for (int r = c + 1; r < size; ++r)
        if (size_of(a[r][c]) > size_of(a[best][c]))
          best = r;
      if (best != c)
        std::swap(a[c], a[best]);
      pivot_row[c] = best;
      if (size_of(a[c][c]) == 0.0L)
        continue;
      const Scalar inverse = reciprocal(a[c][c]);
      for (int r = c + 1; r < size; ++r) {
        const Scalar factor = a[r][c] * inverse;
        a[r][c] = factor;
        for (int k = c + 1; k < size; ++k)
          a[r][k] -= factor * a[c][k];
      }
    }
  }

  std::array<Scalar, kMostNodes> solve(std::array<Scalar, kMostNodes> x) const {
    // The row exchanges carried the multipliers along, so all of them apply to the right-hand
    // side before the forward substitution.
    for (int c = 0; c < size; ++c)
      std::swap(x[c], x[pivot_row[c]]);
    for (int c = 0; c < size; ++c) {
      for (int r = c + 1; r < size; ++r)
        x[r] -= a[r][c] * x[c];
    }
    for (int c = size - 1; c >= 0; --c) {
      for (int k = c + 1; k < size; ++k)
        x[c] -= a[c][k] * x[k];
      x[c] = size_of(a[c][c]) == 0.0L ? Scalar{} : x[c] * reciprocal(a[c][c]);
    }
    return x;
  }
};

}  // namespace nodal_detail

/// S of the network; at most kMostNodes nodes and kMostPorts ports, every reference positive.
template <class Scalar>
ScatteringMatrix<Scalar> scattering_matrix(int nodes, std::span<const NodalBranch<Scalar>> branches,
                                           std::span<const NodalPort> ports) {
  const nodal_detail::NodeRows rows = nodal_detail::node_rows(nodes, branches);
  nodal_detail::NodalSystem<Scalar> system;
  system.size = rows.count;
  for (const auto& b : branches)
    if (!b.wire)
      system.stamp(rows.row[b.from], rows.row[b.to], b.admittance);
  for (const NodalPort& port : ports)
    system.stamp(rows.row[port.plus], rows.row[port.minus], Scalar(1.0L / port.reference_ohms));
  system.factor();

  const auto row_value = [&rows](const std::array<Scalar, kMostNodes>& v, int node) {
    return rows.row[node] < 0 ? Scalar{} : v[rows.row[node]];
  };
  ScatteringMatrix<Scalar> result;
  result.ports = static_cast<int>(ports.size());
  for (int j = 0; j < result.ports; ++j) {
    std::array<Scalar, kMostNodes> current{};
    const Scalar norton = Scalar(1.0L / ports[j].reference_ohms);
    if (rows.row[ports[j].plus] >= 0)
      current[rows.row[ports[j].plus]] += norton;
    if (rows.row[ports[j].minus] >= 0)
      current[rows.row[ports[j].minus]] -= norton;
    const auto v = system.solve(current);
    for (int k = 0; k < result.ports; ++k) {
      const Scalar volts = row_value(v, ports[k].plus) - row_value(v, ports[k].minus);
      const Extended scale = 2.0L * std::sqrt(ports[j].reference_ohms / ports[k].reference_ohms);
      result.s[k][j] = volts * Scalar(scale) - Scalar(k == j ? 1.0L : 0.0L);
    }
  }
  return result;
}

}  // namespace padtool

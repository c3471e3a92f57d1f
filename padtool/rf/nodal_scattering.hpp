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
#include <utility>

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

  /// The matrix of `n` ports from its values S_kj at [k * n + j].
  static ScatteringMatrix from_rows(std::span<const Scalar> values, int n) {
    ScatteringMatrix m;
    m.ports = n;
    for (int k = 0; k < n; ++k)
      for (int j = 0; j < n; ++j)
        m.s[k][j] = values[static_cast<std::size_t>(k * n + j)];
    return m;
  }
};

/// Each node's equation once wires have joined nodes: -1 for the common line and every node
/// joined to it, else the row of the node's group.
struct NodalLayout {
  std::array<int, kMostNodes> row{};
  int count = 0;
};

/// `wires` lists node pairs; at most kMostNodes nodes.
NodalLayout nodal_layout(int nodes, std::span<const std::array<int, 2>> wires);

/// One network's nodal equations, solved for S at one frequency after another: the layout
/// and the storage are set up once, each frequency stamps its admittances afresh.
template <class Scalar>
class NodalSolver {
  // The real type beneath the scalar: Extended, or double for Complex.
  using Magnitude = decltype(std::abs(Scalar{}));

 public:
  NodalSolver(const NodalLayout& layout, std::span<const NodalPort> ports)
      : layout_(layout), ports_(ports), size_(layout.count) {
    for (std::size_t k = 0; k < ports.size(); ++k) {
      conductance_[k] = static_cast<Magnitude>(1.0L / ports[k].reference_ohms);
      for (std::size_t j = 0; j < ports.size(); ++j)
        wave_scale_[k][j] = static_cast<Magnitude>(
            2.0L * std::sqrt(ports[j].reference_ohms / ports[k].reference_ohms));
    }
  }

  /// Clears the equations for the next frequency.
  void begin() {
    for (int r = 0; r < size_; ++r)
      for (int c = 0; c < size_; ++c)
        a_[r][c] = Scalar{};
  }

  void add_branch(int from, int to, const Scalar& y) {
    stamp(layout_.row[from], layout_.row[to], y);
  }

  /// S_kj into out[k * ports + j]; `out` holds ports * ports values.
  void scattering(std::span<Scalar> out) {
    const int n = static_cast<int>(ports_.size());
    for (int k = 0; k < n; ++k)
      stamp(layout_.row[ports_[k].plus], layout_.row[ports_[k].minus], Scalar(conductance_[k]));
    factor();
    for (int j = 0; j < n; ++j) {
      solve_for_port(j);
      for (int k = 0; k < n; ++k) {
        const Scalar volts = node_volts(ports_[k].plus) - node_volts(ports_[k].minus);
        out[static_cast<std::size_t>(k * n + j)] =
            volts * wave_scale_[k][j] - Scalar(k == j ? 1.0L : 0.0L);
      }
    }
  }

 private:
  static Extended size_of(Extended x) { return std::fabs(x); }
  static double size_of(const Complex& z) { return std::fabs(z.real()) + std::fabs(z.imag()); }

  void stamp(int p, int q, const Scalar& y) {
    if (p >= 0)
      a_[p][p] += y;
    if (q >= 0)
      a_[q][q] += y;
    if (p >= 0 && q >= 0 && p != q) {
      a_[p][q] -= y;
      a_[q][p] -= y;
    }
  }

  // In-place LU with partial pivoting; a column with no nonzero pivot belongs to a node that
  // nothing reaches and is left out of the solve.
  void factor() {
    for (int c = 0; c < size_; ++c) {
      int best = c;
      for (int r = c + 1; r < size_; ++r)
        if (size_of(a_[r][c]) > size_of(a_[best][c]))
          best = r;
      if (best != c)
        std::swap(a_[c], a_[best]);
      pivot_row_[c] = best;
      if (size_of(a_[c][c]) == 0.0L) {
        inverse_pivot_[c] = Scalar{};
        continue;
      }
      inverse_pivot_[c] = reciprocal(a_[c][c]);
      for (int r = c + 1; r < size_; ++r) {
        const Scalar factor = a_[r][c] * inverse_pivot_[c];
        a_[r][c] = factor;
        for (int k = c + 1; k < size_; ++k)
          a_[r][k] -= factor * a_[c][k];
      }
    }
  }

  // The node voltages for the port's EMF of 1 V behind its reference: a Norton current of
  // 1 / R into its plus node and out of its minus node.
  void solve_for_port(int j) {
    const NodalPort& port = ports_[j];
    for (int r = 0; r < size_; ++r)
      x_[r] = Scalar{};
    const Scalar norton = Scalar(conductance_[j]);
    if (layout_.row[port.plus] >= 0)
      x_[layout_.row[port.plus]] += norton;
    if (layout_.row[port.minus] >= 0)
      x_[layout_.row[port.minus]] -= norton;
    // The row exchanges carried the multipliers along, so all of them apply to the right-hand
    // side before the forward substitution.
    for (int c = 0; c < size_; ++c)
      std::swap(x_[c], x_[pivot_row_[c]]);
    for (int c = 0; c < size_; ++c)
      for (int r = c + 1; r < size_; ++r)
        x_[r] -= a_[r][c] * x_[c];
    for (int c = size_ - 1; c >= 0; --c) {
      for (int k = c + 1; k < size_; ++k)
        x_[c] -= a_[c][k] * x_[k];
      x_[c] *= inverse_pivot_[c];  // zero for a node that nothing reaches
    }
  }

  Scalar node_volts(int node) const {
    return layout_.row[node] < 0 ? Scalar{} : x_[layout_.row[node]];
  }

  NodalLayout layout_;
  std::span<const NodalPort> ports_;
  int size_;
  std::array<std::array<Scalar, kMostNodes>, kMostNodes> a_;
  std::array<int, kMostNodes> pivot_row_{};
  std::array<Scalar, kMostNodes> inverse_pivot_;
  std::array<Scalar, kMostNodes> x_;
  std::array<Magnitude, kMostPorts> conductance_{};
  std::array<std::array<Magnitude, kMostPorts>, kMostPorts> wave_scale_{};
};

/// S of the network at one frequency; at most kMostNodes nodes, kMostPorts ports and twice as
/// many branches as nodes, every reference positive.
template <class Scalar>
ScatteringMatrix<Scalar> scattering_matrix(int nodes, std::span<const NodalBranch<Scalar>> branches,
                                           std::span<const NodalPort> ports) {
  std::array<std::array<int, 2>, 2 * kMostNodes> wires{};
  std::size_t wire_count = 0;
  for (const auto& b : branches)
    if (b.wire)
      wires[wire_count++] = {b.from, b.to};
  NodalSolver<Scalar> solver(nodal_layout(nodes, std::span(wires.data(), wire_count)), ports);
  solver.begin();
  for (const auto& b : branches)
    if (!b.wire)
      solver.add_branch(b.from, b.to, b.admittance);
  std::array<Scalar, kMostPorts * kMostPorts> flat{};
  const auto n = static_cast<std::size_t>(ports.size());
  solver.scattering(std::span(flat.data(), n * n));
  return ScatteringMatrix<Scalar>::from_rows(flat, static_cast<int>(n));
}

}  // namespace padtool

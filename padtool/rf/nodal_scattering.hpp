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
// factors it once and solves once per port with the Norton current 1/R_j of the EMF. A matched
// pad gives S_jj = 0, so it shows as a return loss at the ceiling.
//
// The equations of the inner nodes come first and those of the port nodes last. The
// elimination of the inner nodes then folds the network down onto its ports, and each port's
// solve only works through the small block of port equations: the right-hand side is zero
// above it, and only the port voltages are wanted. No rows are exchanged: the matrix is
// complex symmetric with a positive semidefinite real part (every part has a series
// resistance, so every branch conducts some), and for such matrices elimination in the given
// order is stable.
//
// A wire joins its two nodes into one before the stamping: it has no finite admittance. A node
// that nothing reaches (left behind by a part that is not built) has no equation and is held at
// 0 V. A group of nodes with no path to the common line (a balanced pad) would leave the
// equations singular, since only differences of its voltages are fixed; one of its nodes is
// held at 0 V, which changes no port voltage. The arithmetic is the scalar's: Extended for the
// resistive network at DC, Complex at a frequency.

#include <array>
#include <cmath>
#include <complex>
#include <span>
#include <type_traits>
#include <utility>

#include "padtool/rf/part_model.hpp"

namespace padtool {

inline constexpr int kMostNodes = 40;  // a 16-way splitter of two-part series legs: 36
inline constexpr int kMostPorts = 17;  // a 16-way splitter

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
  Extended reference_ohms = 50.0_ext;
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

/// Each node's equation: -1 for the common line, every node joined to it by wires, and a
/// node held at 0 V; else the row of the node's group. Rows from `first_port_row` on belong to
/// port nodes.
struct NodalLayout {
  std::array<int, kMostNodes> row{};
  int count = 0;
  int first_port_row = 0;
};

/// `wires` and `branches` list node pairs; at most kMostNodes nodes.
NodalLayout nodal_layout(int nodes, std::span<const std::array<int, 2>> wires,
                         std::span<const std::array<int, 2>> branches,
                         std::span<const NodalPort> ports);

/// One network's nodal equations, solved for S at one frequency after another: the layout
/// and the storage are set up once, each frequency stamps its admittances afresh.
template <class Scalar>
class NodalSolver {
  // The real type beneath the scalar: Extended, or double for Complex.
  using Magnitude = std::conditional_t<std::is_same_v<Scalar, Extended>, Extended, double>;

 public:
  NodalSolver(const NodalLayout& layout, std::span<const NodalPort> ports)
      : layout_(layout), ports_(ports), size_(layout.count) {
    for (std::size_t k = 0; k < ports.size(); ++k) {
      conductance_[k] = static_cast<Magnitude>(1.0_ext / ports[k].reference_ohms);
      for (std::size_t j = 0; j < ports.size(); ++j)
        wave_scale_[k][j] = static_cast<Magnitude>(
            2.0_ext * padcalc::sqrt(ports[j].reference_ohms / ports[k].reference_ohms));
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
            volts * wave_scale_[k][j] - Scalar(k == j ? 1 : 0);
      }
    }
  }

 private:
  static bool is_zero(Extended x) { return x == 0.0_ext; }

  // The complex product written out. The library's operator also recovers the infinities of
  // C99's rules after the fact, a test and a branch on every product; no value here is ever
  // infinite or NaN, and the elimination is nothing but products.
  static Extended product(Extended a, Extended b) { return a * b; }
  static Complex product(const Complex& a, const Complex& b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
  }
  static bool is_zero(const Complex& z) { return z.real() == 0.0 && z.imag() == 0.0; }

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

  // In-place LU in the given order. A zero pivot belongs to a node that nothing reaches: its
  // row and column hold nothing else, and its voltage is taken as 0.
  void factor() {
    for (int c = 0; c < size_; ++c) {
      if (is_zero(a_[c][c])) {
        inverse_pivot_[c] = Scalar{};
        continue;
      }
      inverse_pivot_[c] = reciprocal(a_[c][c]);
      for (int r = c + 1; r < size_; ++r) {
        if (is_zero(a_[r][c]))
          continue;
        const Scalar factor = product(a_[r][c], inverse_pivot_[c]);
        a_[r][c] = factor;
        for (int k = c + 1; k < size_; ++k)
          a_[r][k] -= product(factor, a_[c][k]);
      }
    }
  }

  // The port nodes' voltages for port j's EMF of 1 V behind its reference: a Norton current of
  // 1 / R into its plus node and out of its minus node. Every right-hand side is zero above
  // the port rows, and so stays through the forward substitution; the backward one stops
  // once the port rows are done.
  void solve_for_port(int j) {
    const int first = layout_.first_port_row;
    for (int r = first; r < size_; ++r)
      x_[r] = Scalar{};
    const Scalar norton = Scalar(conductance_[j]);
    if (layout_.row[ports_[j].plus] >= 0)
      x_[layout_.row[ports_[j].plus]] += norton;
    if (layout_.row[ports_[j].minus] >= 0)
      x_[layout_.row[ports_[j].minus]] -= norton;
    for (int c = first; c < size_; ++c)
      for (int r = c + 1; r < size_; ++r)
        x_[r] -= product(a_[r][c], x_[c]);
    for (int c = size_ - 1; c >= first; --c) {
      for (int k = c + 1; k < size_; ++k)
        x_[c] -= product(a_[c][k], x_[k]);
      x_[c] = product(x_[c], inverse_pivot_[c]);
    }
  }

  Scalar node_volts(int node) const {
    return layout_.row[node] < 0 ? Scalar{} : x_[layout_.row[node]];
  }

  NodalLayout layout_;
  std::span<const NodalPort> ports_;
  int size_;
  std::array<std::array<Scalar, kMostNodes>, kMostNodes> a_;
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
  std::array<std::array<int, 2>, 2 * kMostNodes> wires{}, joins{};
  std::size_t wire_count = 0, join_count = 0;
  for (const auto& b : branches) {
    if (b.wire)
      wires[wire_count++] = {b.from, b.to};
    else
      joins[join_count++] = {b.from, b.to};
  }
  NodalSolver<Scalar> solver(nodal_layout(nodes, std::span(wires.data(), wire_count),
                                          std::span(joins.data(), join_count), ports),
                             ports);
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

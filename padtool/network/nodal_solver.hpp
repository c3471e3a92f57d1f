#pragma once
// The nodal solve of every network padtool evaluates: the resistive pad at DC (the figures of a
// pad, nodal_evaluation.hpp) and the pad with its parasitics at a frequency (the S-parameters of
// the sweep, rf/nodal_scattering.hpp). The scalar is Extended for the first and Complex for the
// second; nothing else differs.
//
// Nodes are numbered from 0, the common line, which is the reference (0 V). Each branch between
// nodes a and b with admittance y adds y to Y[a][a] and Y[b][b] and subtracts it from Y[a][b]
// and Y[b][a]; currents injected at the nodes make the right-hand side, and Y V = I gives the
// node voltages. The networks are a few dozen nodes at most, so a dense matrix in fixed storage
// is the simple and fast choice, set up once and stamped afresh for each frequency.
//
// A wire (a part of zero impedance) has no finite admittance: its two nodes are joined into one
// group before the matrix is built, and every node of a group reports the group's voltage. A
// branch with both ends in one group carries no current and is left out.
//
// A floating node: a group of nodes with no conducting path to the common line (a balanced
// pad's, or a node that nothing reaches) fixes only the differences of its voltages, and would
// leave the equations singular. Its lowest node is held at 0 V, which changes no difference
// within the group, so no port voltage and no part's voltage moves; and no conductance is
// invented to tie it down, so nothing else moves either. What conducts is every branch, every
// wire and every port (a port's termination, or the source driving it).
//
// The elimination takes the equations in their given order without exchanging rows: the matrix
// is symmetric with a positive semidefinite real part (every branch conducts some), for which
// elimination in order is stable. The order is the nodes' own, or, for a solve that only wants
// the port voltages, the inner nodes first and the port nodes last: the elimination of the
// inner nodes then folds the network down onto its ports, and each solve only works through
// the small block of port equations. A real pivot divides (one rounding); a complex one is
// inverted once and multiplied, since a complex division costs several products and a division.
//
// Worked example: 1 A into node 1 of 1 -- 2 ohm -- 2 -- 3 ohm -- 0 gives V1 = 5 V, V2 = 3 V.

#include <array>
#include <span>
#include <type_traits>

#include "numeric/real.hpp"
#include "padtool/network/complex_scalar.hpp"

namespace padtool {

using padcalc::Extended;

inline constexpr int kMostNodes = 40;  // a 16-way splitter of two-part series legs: 36
inline constexpr int kMostPorts = 17;  // a 16-way splitter

/// A port: two nodes and the resistance it is referred to (or terminated by).
struct NodalPort {
  int plus = 0;
  int minus = 0;
  Extended reference_ohms = 50.0_ext;
};

/// The order of the equations: the nodes' own, or the port nodes' last (port_voltages()).
enum class NodalOrder { kNodes, kPortsLast };

/// Each node's equation: -1 for the common line, every node joined to it by wires, and a
/// node held at 0 V; else the row of the node's group. Rows from `first_port_row` on belong to
/// port nodes when the order is kPortsLast.
struct NodalLayout {
  std::array<int, kMostNodes> row{};
  int count = 0;
  int first_port_row = 0;
};

/// `wires` and `branches` list node pairs; at most kMostNodes nodes. The ports conduct.
NodalLayout nodal_layout(int nodes, std::span<const std::array<int, 2>> wires,
                         std::span<const std::array<int, 2>> branches,
                         std::span<const NodalPort> ports, NodalOrder order);

/// One network's nodal equations: the layout and the storage are set up once; each solve
/// stamps its admittances afresh (begin, add_branch), factors, and solves for its currents.
template <class Scalar>
class NodalSolver {
  static_assert(std::is_same_v<Scalar, Extended> || std::is_same_v<Scalar, Complex>);

 public:
  explicit NodalSolver(const NodalLayout& layout) : layout_(layout), size_(layout.count) {}

  /// Takes another network's layout, keeping the storage: a search that solves one network
  /// after another sets up one solver for them all.
  void lay_out(const NodalLayout& layout) {
    layout_ = layout;
    size_ = layout.count;
  }

  /// Clears the equations for the next set of admittances.
  void begin() {
    for (int r = 0; r < size_; ++r)
      for (int c = 0; c < size_; ++c)
        a_[r][c] = Scalar{};
  }

  void add_branch(int from, int to, const Scalar& y) {
    const int p = layout_.row[from], q = layout_.row[to];
    if (p == q)
      return;  // both ends on one group: no current flows through it
    if (p >= 0)
      a_[p][p] += y;
    if (q >= 0)
      a_[q][q] += y;
    if (p >= 0 && q >= 0) {
      a_[p][q] -= y;
      a_[q][p] -= y;
    }
  }

  /// Factors the equations once all branches are in.
  void factor() {
    for (int c = 0; c < size_; ++c) {
      if (is_zero(a_[c][c])) {
        inverse_pivot_[c] = Scalar{};
        continue;  // nothing reaches the node: its row and column hold nothing else
      }
      if constexpr (std::is_same_v<Scalar, Complex>)
        inverse_pivot_[c] = reciprocal(a_[c][c]);
      for (int r = c + 1; r < size_; ++r) {
        if (is_zero(a_[r][c]))
          continue;
        const Scalar factor = over_pivot(a_[r][c], c);
        a_[r][c] = factor;
        for (int k = c + 1; k < size_; ++k)
          a_[r][k] -= product(factor, a_[c][k]);
      }
    }
  }

  /// Clears the currents of the last solve.
  void clear_currents() {
    for (int r = 0; r < size_; ++r)
      x_[r] = Scalar{};
  }

  /// `current` flowing into `node` from outside the network (none into a node held at 0 V).
  void inject(int node, const Scalar& current) {
    if (layout_.row[node] >= 0)
      x_[layout_.row[node]] += current;
  }

  /// Every node's voltage for the injected currents; read with voltage().
  void solve() { substitute(0, 0); }

  /// The port nodes' voltages alone (kPortsLast, currents injected into port nodes only): the
  /// right-hand side is zero above the port rows and stays so through the forward
  /// substitution; the backward one stops once the port rows are done.
  void port_voltages() { substitute(layout_.first_port_row, layout_.first_port_row); }

  /// The voltage of `node` from the last solve.
  Scalar voltage(int node) const {
    return layout_.row[node] < 0 ? Scalar{} : x_[layout_.row[node]];
  }

 private:
  static bool is_zero(Extended x) { return x == 0.0_ext; }
  static bool is_zero(const Complex& z) { return z.real() == 0.0 && z.imag() == 0.0; }

  // The complex product written out. The library's operator also recovers the infinities of
  // C99's rules after the fact, a test and a branch on every product; no value here is ever
  // infinite or NaN, and the elimination is nothing but products.
  static Extended product(Extended a, Extended b) { return a * b; }
  static Complex product(const Complex& a, const Complex& b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
  }

  // `x` over row c's pivot; 0 when the pivot is zero (a node that nothing reaches).
  Scalar over_pivot(const Scalar& x, int c) const {
    if constexpr (std::is_same_v<Scalar, Complex>)
      return product(x, inverse_pivot_[c]);
    else
      return is_zero(a_[c][c]) ? Scalar{} : x / a_[c][c];
  }

  // Forward substitution from row `forward`, backward down to row `backward`.
  void substitute(int forward, int backward) {
    for (int c = forward; c < size_; ++c)
      for (int r = c + 1; r < size_; ++r)
        x_[r] -= product(a_[r][c], x_[c]);
    for (int c = size_ - 1; c >= backward; --c) {
      for (int k = c + 1; k < size_; ++k)
        x_[c] -= product(a_[c][k], x_[k]);
      x_[c] = over_pivot(x_[c], c);
    }
  }

  NodalLayout layout_;
  int size_;
  std::array<std::array<Scalar, kMostNodes>, kMostNodes> a_;
  std::array<Scalar, kMostNodes> inverse_pivot_;  // Complex only
  std::array<Scalar, kMostNodes> x_;
};

}  // namespace padtool

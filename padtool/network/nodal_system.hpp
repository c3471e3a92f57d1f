#pragma once
// A small dense nodal-admittance solve: Y V = I over the nodes of one network.
//
// Every branch between nodes a and b with admittance y adds y to Y[a][a] and Y[b][b] and
// subtracts it from Y[a][b] and Y[b][a]; every current source adds to I at its node. One node
// is the reference (0 V) and drops out; Gaussian elimination with partial pivoting solves the
// rest. The networks are a handful of nodes, so a dense matrix is the simple and fast choice.
//
// A wire (a branch of zero resistance) has no admittance: its two nodes are joined into one
// before the matrix is built, and both report the voltage of the joined node.
//
// A node that nothing ties to the reference (a zero pivot) is held to it by kFloatingLeak
// siemens, as circuit simulators do, so the solve always gives finite voltages.
//
// The scalar is a template parameter: Extended for resistive networks, and
// std::complex<Extended> for impedances at a frequency. Worked example: 1 A into node 1 of
// 1 -- 2 ohm -- 2 -- 3 ohm -- 0 gives V1 = 5 V, V2 = 3 V.

#include <cmath>
#include <cstddef>
#include <numeric>
#include <vector>

namespace padtool {

inline constexpr Extended kFloatingLeak = 1e-12_ext;

template <class Scalar>
class NodalSystem {
 public:
  explicit NodalSystem(std::size_t nodes) : joined_to_(nodes), injected_(nodes, Scalar(0)) {
    std::iota(joined_to_.begin(), joined_to_.end(), std::size_t{0});
  }

  /// A branch of admittance `y` between nodes `a` and `b`.
  void connect(std::size_t a, std::size_t b, Scalar y) { branches_.push_back({a, b, y}); }

  /// A wire between `a` and `b`: one node from now on.
  void join(std::size_t a, std::size_t b) { joined_to_[root(a)] = root(b); }

  /// `current` amperes flowing into `node` from outside the network.
  void inject(std::size_t node, Scalar current) { injected_[node] += current; }

  /// The voltage of every node against `reference`.
  std::vector<Scalar> voltages(std::size_t reference) const;

 private:
  struct Branch {
    std::size_t a, b;
    Scalar y;
  };

  std::size_t root(std::size_t node) const {
    while (joined_to_[node] != node)
      node = joined_to_[node];
    return node;
  }

  static void eliminate(std::vector<std::vector<Scalar>>& y, std::vector<Scalar>& v);

  std::vector<std::size_t> joined_to_;
  std::vector<Scalar> injected_;
  std::vector<Branch> branches_;
};

template <class Scalar>
std::vector<Scalar> NodalSystem<Scalar>::voltages(std::size_t reference) const {
  // Number the joined nodes; the reference's group takes no row.
  const std::size_t nodes = joined_to_.size();
  const std::size_t none = nodes;
  std::vector<std::size_t> row(nodes, none);
  std::size_t rows = 0;
  for (std::size_t n = 0; n < nodes; ++n)
    if (root(n) == n && n != root(reference))
      row[n] = rows++;
  std::vector<std::vector<Scalar>> y(rows, std::vector<Scalar>(rows, Scalar(0)));
  std::vector<Scalar> v(rows, Scalar(0));
  for (const Branch& b : branches_) {
    if (root(b.a) == root(b.b))
      continue;  // both ends on one joined node: no current flows through it
    const std::size_t ra = row[root(b.a)], rb = row[root(b.b)];
    if (ra != none)
      y[ra][ra] += b.y;
    if (rb != none)
      y[rb][rb] += b.y;
    if (ra != none && rb != none) {
      y[ra][rb] -= b.y;
      y[rb][ra] -= b.y;
    }
  }
  for (std::size_t n = 0; n < nodes; ++n)
    if (row[root(n)] != none)
      v[row[root(n)]] += injected_[n];
  eliminate(y, v);
  std::vector<Scalar> out(nodes, Scalar(0));
  for (std::size_t n = 0; n < nodes; ++n)
    if (row[root(n)] != none)
      out[n] = v[row[root(n)]];
  return out;
}

// Solves y x = v in place: on return v holds x.
template <class Scalar>
void NodalSystem<Scalar>::eliminate(std::vector<std::vector<Scalar>>& y, std::vector<Scalar>& v) {
  using std::abs;
  const std::size_t n = v.size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = k;
    for (std::size_t r = k + 1; r < n; ++r)
      if (abs(y[r][k]) > abs(y[pivot][k]))
        pivot = r;
    std::swap(y[k], y[pivot]);
    std::swap(v[k], v[pivot]);
    if (y[k][k] == Scalar(0))
      y[k][k] = Scalar(kFloatingLeak);
    for (std::size_t r = k + 1; r < n; ++r) {
      const Scalar factor = y[r][k] / y[k][k];
      for (std::size_t c = k; c < n; ++c)
        y[r][c] -= factor * y[k][c];
      v[r] -= factor * v[k];
    }
  }
  for (std::size_t k = n; k-- > 0;) {
    Scalar sum = v[k];
    for (std::size_t c = k + 1; c < n; ++c)
      sum -= y[k][c] * v[c];
    v[k] = sum / y[k][k];
  }
}

}  // namespace padtool

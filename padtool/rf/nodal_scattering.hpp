#pragma once
// Scattering parameters of an N-port built of two-terminal branches, from one nodal solve
// (nodal_solver.hpp).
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
// factors it once and solves once per port with the Norton current 1/R_j of the EMF, through
// the port equations alone (the port nodes' equations come last). A matched pad gives
// S_jj = 0, so it shows as a return loss at the ceiling. The arithmetic is the scalar's:
// Extended for the resistive network at DC, Complex at a frequency.

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>

#include "padtool/network/nodal_solver.hpp"

namespace padtool {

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

/// One network's S, at one frequency after another: the layout (NodalOrder::kPortsLast) and
/// the storage are set up once, each frequency stamps its admittances afresh.
template <class Scalar>
class ScatteringSolver {
  // The real type beneath the scalar: Extended, or double for Complex.
  using Magnitude = std::conditional_t<std::is_same_v<Scalar, Extended>, Extended, double>;

 public:
  ScatteringSolver(const NodalLayout& layout, std::span<const NodalPort> ports) : solver_(layout) {
    refer(ports);
  }

  /// Takes another network's layout and ports, keeping the storage.
  void lay_out(const NodalLayout& layout, std::span<const NodalPort> ports) {
    solver_.lay_out(layout);
    refer(ports);
  }

  /// Clears the equations for the next frequency.
  void begin() { solver_.begin(); }

  void add_branch(int from, int to, const Scalar& y) { solver_.add_branch(from, to, y); }

  /// S_kj into out[k * ports + j]; `out` holds ports * ports values.
  void scattering(std::span<Scalar> out) {
    const int n = static_cast<int>(ports_.size());
    for (int k = 0; k < n; ++k)
      solver_.add_branch(ports_[k].plus, ports_[k].minus, Scalar(conductance_[k]));
    solver_.factor();
    for (int j = 0; j < n; ++j) {
      const Scalar norton = Scalar(conductance_[j]);
      solver_.clear_currents();
      solver_.inject(ports_[j].plus, norton);
      solver_.inject(ports_[j].minus, -norton);
      solver_.port_voltages();
      for (int k = 0; k < n; ++k) {
        const Scalar volts = solver_.voltage(ports_[k].plus) - solver_.voltage(ports_[k].minus);
        out[static_cast<std::size_t>(k * n + j)] =
            volts * wave_scale_[k][j] - Scalar(k == j ? 1 : 0);
      }
    }
  }

 private:
  // Each port's conductance and the scale of its waves.
  void refer(std::span<const NodalPort> ports) {
    ports_ = ports;
    for (std::size_t k = 0; k < ports.size(); ++k) {
      conductance_[k] = static_cast<Magnitude>(1.0_ext / ports[k].reference_ohms);
      for (std::size_t j = 0; j < ports.size(); ++j)
        wave_scale_[k][j] = static_cast<Magnitude>(
            2.0_ext * padcalc::sqrt(ports[j].reference_ohms / ports[k].reference_ohms));
    }
  }

  NodalSolver<Scalar> solver_;
  std::span<const NodalPort> ports_;
  std::array<Magnitude, kMostPorts> conductance_{};
  std::array<std::array<Magnitude, kMostPorts>, kMostPorts> wave_scale_{};
};

}  // namespace padtool

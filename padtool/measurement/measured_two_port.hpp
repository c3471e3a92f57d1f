#pragma once
// A two-port as an analyser measured it: each port's reference resistance, the frequencies of
// the sweep, and the four S-parameters at each of them, for each sweep the file holds (an
// analyser that repeats a sweep writes its frequencies again from the first one).
//
// A one-path analyser measures S11 and S21 alone; its files carry S12 and S22 as zeros, or
// not at all. Such a measurement is `one_path`, and only S11 and S21 of it mean anything.

#include <array>
#include <vector>

#include "padtool/network/complex_scalar.hpp"

namespace padtool {

/// S11, S21, S12, S22 at one frequency, in that order (the order of a two-port's line).
struct MeasuredPoint {
  std::array<Complex, 4> s{};

  const Complex& s11() const { return s[0]; }
  const Complex& s21() const { return s[1]; }
  const Complex& s12() const { return s[2]; }
  const Complex& s22() const { return s[3]; }
};

struct MeasuredTwoPort {
  std::array<double, 2> reference_ohms{50.0, 50.0};  // port 1, port 2
  std::vector<double> hz;                            // rising, each at or above 0
  std::vector<std::vector<MeasuredPoint>> sweeps;    // each holds one point per frequency
  bool one_path = false;                             // S12 and S22 were not measured

  /// The mean over the sweeps at one frequency.
  MeasuredPoint mean_at(std::size_t point) const {
    MeasuredPoint mean;
    for (const auto& sweep : sweeps)
      for (std::size_t i = 0; i < 4; ++i)
        mean.s[i] += sweep[point].s[i];
    for (Complex& value : mean.s)
      value /= static_cast<double>(sweeps.size());
    return mean;
  }
};

}  // namespace padtool

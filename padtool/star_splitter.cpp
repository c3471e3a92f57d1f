#include "padtool/star_splitter.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "padtool/splitter_design.hpp"

namespace padtool {

using padcalc::Extended;

namespace {

// The two largest output branch conductances: the pair of outputs with the least isolation.
Extended largest_output_pair(const std::vector<Extended>& g) {
  Extended first = 0.0L, second = 0.0L;
  for (std::size_t k = 1; k < g.size(); ++k) {
    if (g[k] > first) {
      second = first;
      first = g[k];
    } else if (g[k] > second) {
      second = g[k];
    }
  }
  return first * second;
}

}  // namespace

StarSplitter designed_splitter(padcalc::Real impedance, int ways) {
  return {impedance, std::vector<padcalc::Real>(static_cast<std::size_t>(ways) + 1,
                                                splitter_arm(impedance, ways))};
}

SplitterFigures splitter_figures(const StarSplitter& splitter) {
  const Extended z = splitter.impedance;
  const std::size_t ports = splitter.arms.size();
  std::vector<Extended> g(ports);
  Extended total = 0.0L;
  for (std::size_t k = 0; k < ports; ++k) {
    g[k] = 1.0L / (splitter.arms[k] + z);
    total += g[k];
  }

  SplitterFigures f;
  f.input_ohms = splitter.arms[0] + 1.0L / (total - g[0]);
  // A 1 V generator behind Z at the input.
  const Extended centre = g[0] / total;
  const Extended input_current = (1.0L - centre) * g[0];
  const Extended input_power = (1.0L - input_current * z) * input_current;
  f.arm_percent.push_back(100.0L * input_current * input_current * splitter.arms[0] / input_power);
  for (std::size_t k = 1; k < ports; ++k) {
    const Extended current = centre * g[k];
    const Extended load_power = current * current * z;
    f.output_ohms.push_back(splitter.arms[k] + 1.0L / (total - g[k]));
    f.loss_db.push_back(10.0L * std::log10(input_power / load_power));
    f.arm_percent.push_back(100.0L * current * current * splitter.arms[k] / input_power);
    f.load_percent.push_back(100.0L * load_power / input_power);
  }
  f.isolation_db = -20.0L * std::log10(2.0L * z * largest_output_pair(g) / total);
  return f;
}

}  // namespace padtool

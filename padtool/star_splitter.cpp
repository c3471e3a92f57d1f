/*
 * Analyses a star splitter whose arms meet at one centre node, with every port terminated in Z and
 * the input driven by 1 V behind Z. Each branch is an arm in series with its port's Z. drive_input
 * solves the input side once, and output_figures reads each output from that result.
 */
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

Extended branch_conductance(const StarSplitter& s, std::size_t k) {
  return 1.0L / (s.arms[k] + s.impedance);
}

Extended total_conductance(const StarSplitter& s) {
  Extended total = 0.0L;
  for (std::size_t k = 0; k < s.arms.size(); ++k)
    total += branch_conductance(s, k);
  return total;
}

// A 1 V generator behind Z at the input.
struct InputDrive {
  Extended total;       // G, every branch to the centre
  Extended centre;      // volts at the centre node
  Extended current;     // amperes into the input
  Extended power;       // watts entering the input
  Extended input_ohms;  // the resistance the generator sees past Z
};

InputDrive drive_input(const StarSplitter& s, Extended total) {
  const Extended z = s.impedance;
  const Extended g0 = branch_conductance(s, 0);
  InputDrive d;
  d.total = total;
  // From the centre's node equation (1 - Vc)·g0 = Vc·(G - g0) it follows that Vc = g0/G. For two
  // ways at 50 ohms with 16.667-ohm arms, g = 0.015 S, G = 0.045 S and Vc = 1/3 V.
  d.centre = g0 / total;
  d.current = (1.0L - d.centre) * g0;
  // The power past the source's Z is the port voltage 1 - I·Z times I: in the example, 0.5 V × 10
  // mA = 5 mW.
  d.power = (1.0L - d.current * z) * d.current;
  // The input arm sees every other branch in parallel: 16.667 + 1/0.03 = 50 ohms.
  d.input_ohms = s.arms[0] + 1.0L / (total - g0);
  return d;
}

struct OutputFigures {
  Extended current;     // amperes in the output's arm and load
  Extended load_power;  // watts in the load
  Extended loss_db;
  Extended output_ohms;
};

OutputFigures output_figures(const StarSplitter& s, const InputDrive& d, std::size_t k) {
  const Extended gk = branch_conductance(s, k);
  OutputFigures o;
  o.current = d.centre * gk;
  o.load_power = o.current * o.current * s.impedance;
  o.loss_db = 10.0L * std::log10(d.power / o.load_power);
  // This is the resistance looking back into output k, with every other port terminated, the input
  // branch included.
  o.output_ohms = s.arms[k] + 1.0L / (d.total - gk);
  return o;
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
  for (std::size_t k = 0; k < ports; ++k)
    g[k] = branch_conductance(splitter, k);
  const InputDrive drive = drive_input(splitter, total_conductance(splitter));

  SplitterFigures f;
  f.input_ohms = drive.input_ohms;
  // Shares are of the power entering the input. In the example, 10 mA through 16.667 ohms is 1.667
  // mW, or 33.3% of 5 mW, while each load gets 1.25 mW (25%), a 6.02 dB loss.
  f.arm_percent.push_back(100.0L * drive.current * drive.current * splitter.arms[0] / drive.power);
  for (std::size_t k = 1; k < ports; ++k) {
    const OutputFigures o = output_figures(splitter, drive, k);
    f.output_ohms.push_back(o.output_ohms);
    f.loss_db.push_back(o.loss_db);
    f.arm_percent.push_back(100.0L * o.current * o.current * splitter.arms[k] / drive.power);
    f.load_percent.push_back(100.0L * o.load_power / drive.power);
  }
  // Driving output a with 1 V behind Z puts Z·ga·gb/G on output b. The doubling compares this with
  // the half volt a matched load would get. In the example, 2 × 50 × 0.015² / 0.045 = 0.5, which
  // gives 6.02 dB.
  f.isolation_db = -20.0L * std::log10(2.0L * z * largest_output_pair(g) / drive.total);
  return f;
}

SplitterOutput splitter_output(const StarSplitter& splitter, std::size_t output) {
  const InputDrive drive = drive_input(splitter, total_conductance(splitter));
  const OutputFigures o = output_figures(splitter, drive, output);
  return {drive.input_ohms, o.output_ohms, o.loss_db};
}

}  // namespace padtool

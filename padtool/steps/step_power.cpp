#include "padtool/steps/step_power.hpp"

#include <vector>

#include "padtool/steps/step_states.hpp"

namespace padtool {

HottestResistor hottest_resistor(std::span<const StepSection> sections, const StepPlan& plan,
                                 double input_watts) {
  const SectionChains chains = section_chains(sections, plan, 0.0);
  const std::size_t n = sections.size();
  HottestResistor hottest;
  std::vector<Eigen::Vector2cd> at(n + 1);  // voltage and current at each section's input
  for (unsigned code = 0; code < (1U << n); ++code) {
    // 1 V across the load, then back towards the source.
    at[n] = Eigen::Vector2cd(Complex(1.0, 0.0), Complex(1.0 / plan.ohms, 0.0));
    for (std::size_t i = n; i-- > 0;)
      at[i] = (code >> i & 1U ? chains.in[i] : chains.through[i]) * at[i + 1];
    const double entering = (at[0][0] * std::conj(at[0][1])).real();
    const double scale = input_watts / entering;  // the powers go with the square of the drive
    for (std::size_t i = 0; i < n; ++i) {
      const SwitchPosition position =
          code >> i & 1U ? SwitchPosition::kIn : SwitchPosition::kThrough;
      if (position == SwitchPosition::kThrough)
        continue;  // the pad carries nothing at DC
      const std::vector<double> watts =
          section_part_watts(sections[i], plan, position, at[i][1].real(), at[i + 1][1].real());
      for (std::size_t p = 0; p < watts.size(); ++p)
        if (watts[p] * scale > hottest.watts)
          hottest = {.section = i,
                     .part = sections[i].topology->parts[p].name,
                     .code = code,
                     .watts = watts[p] * scale};
    }
  }
  return hottest;
}

}  // namespace padtool

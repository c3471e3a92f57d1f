/*
 * Builds a step attenuator's report from every state at DC, then each band frequency in turn,
 * keeping the frequency whose worst state error is largest in magnitude. It adds the hottest
 * resistor and the leakage at the top of the band. summarize reduces one frequency's states.
 */
#include "padtool/steps/step_report.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace padtool {

StatesSummary summarize(const StatesAt& at) {
  StatesSummary s;
  double squared_error = 0.0, squared_phase = 0.0;
  for (const StateFigures& state : at.states) {
    squared_error += state.error_db * state.error_db;
    squared_phase += state.phase_deg * state.phase_deg;
    // The comparison is strict, so the first code keeps an equal magnitude; when every error is 0,
    // worst_code stays 0.
    if (std::abs(state.error_db) > std::abs(s.worst_error_db)) {
      s.worst_error_db = state.error_db;
      s.worst_code = state.code;
    }
  }
  const auto count = static_cast<double>(at.states.size());
  s.rms_error_db = std::sqrt(squared_error / count);
  s.rms_phase_deg = std::sqrt(squared_phase / count);
  // In order of the nominal step (the code's order for binary weights), ties by code.
  std::vector<unsigned> order(at.states.size());
  std::iota(order.begin(), order.end(), 0U);
  // stable_sort keeps code order within equal nominal steps. Only a strictly larger nominal step
  // with a smaller attenuation counts as backwards, and the loop stops at the first such state.
  std::stable_sort(order.begin(), order.end(), [&](unsigned a, unsigned b) {
    return at.states[a].nominal_db < at.states[b].nominal_db;
  });
  for (std::size_t k = 1; k < order.size() && s.monotonic; ++k) {
    const StateFigures &before = at.states[order[k - 1]], &now = at.states[order[k]];
    if (now.nominal_db > before.nominal_db && now.attenuation_db < before.attenuation_db) {
      s.monotonic = false;
      s.backwards_code = now.code;
    }
  }
  return s;
}

StepReport step_report(std::vector<StepSection> sections, const StepPlan& plan,
                       std::span<const double> band_hz, double input_watts) {
  StepReport report;
  report.dc = states_at(sections, plan, 0.0);
  report.dc_summary = summarize(report.dc);
  for (const double hz : band_hz) {
    StatesAt at = states_at(sections, plan, hz);
    StatesSummary summary = summarize(at);
    // The first frequency is always taken; later ones only when their worst error is strictly
    // larger in magnitude.
    if (!report.worst ||
        std::abs(summary.worst_error_db) > std::abs(report.worst_summary->worst_error_db)) {
      report.worst = std::move(at);
      report.worst_summary = summary;
    }
  }
  report.input_watts = input_watts;
  report.hottest = hottest_resistor(sections, plan, input_watts);
  if (!band_hz.empty())
    report.leakage = leakage_warnings(sections, plan, band_hz.back());
  // The sections are moved in last because the calls above still read them.
  report.sections = std::move(sections);
  return report;
}

}  // namespace padtool

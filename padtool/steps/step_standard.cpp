/*
 * Picks a standard-value build for each section. First, builds_of lists every mix of the lower and
 * upper neighbouring value of each part. Each section then starts at its best build on its own,
 * and two passes let each section move to whichever build lowers the whole attenuator's worst DC
 * error.
 */
#include "padtool/steps/step_standard.hpp"

#include <cmath>
#include <limits>

#include "padtool/parts/standard_value.hpp"
#include "padtool/steps/step_report.hpp"

namespace padtool {

namespace {

// Every build of a section: each part at the standard value below or above its exact one.
std::vector<StandardSection> builds_of(const StepSection& exact, ESeries series) {
  std::vector<std::vector<StandardValue>> choices;
  for (const Real r : exact.resistors)
    choices.push_back(neighbouring_values(series, r, 1));
  std::vector<StandardSection> builds;
  // There is one bit per part. With three parts, count is 8, and pick 5 (binary 101) takes the
  // second value for parts 0 and 2 and the first value for part 1.
  const unsigned count = 1U << choices.size();
  for (unsigned pick = 0; pick < count; ++pick) {
    StandardSection build{.section = exact, .labels = {}};
    for (std::size_t p = 0; p < choices.size(); ++p) {
      const StandardValue& v = choices[p][pick >> p & 1U];
      build.section.resistors[p] = v.ohms();
      build.labels.push_back(v.label());
    }
    builds.push_back(std::move(build));
  }
  return builds;
}

// The worst DC error is ranked by its magnitude, so -0.2 dB ranks behind +0.1 dB.
double worst_error(const std::vector<StepSection>& sections, const StepPlan& plan) {
  return std::abs(summarize(states_at(sections, plan, 0.0)).worst_error_db);
}

}  // namespace

std::vector<StandardSection> standard_sections(const std::vector<StepSection>& exact,
                                               const StepPlan& plan, ESeries series) {
  std::vector<std::vector<StandardSection>> builds;
  std::vector<std::size_t> chosen;
  std::vector<StepSection> sections;
  for (std::size_t i = 0; i < exact.size(); ++i) {
    builds.push_back(builds_of(exact[i], series));
    // The build whose own step, alone in the line, comes nearest the nominal.
    std::size_t best = 0;
    double best_error = std::numeric_limits<double>::infinity();
    StepPlan alone = plan;
    // The plan is trimmed to section i's own bit, so states_at sees one section and two states.
    alone.bits_db = {plan.bits_db[i]};
    for (std::size_t b = 0; b < builds[i].size(); ++b) {
      const std::vector<StepSection> one{builds[i][b].section};
      const double error = worst_error(one, alone);
      if (error < best_error) {
        best_error = error;
        best = b;
      }
    }
    chosen.push_back(best);
    sections.push_back(builds[i][best].section);
  }
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < sections.size(); ++i) {
      // The best error starts at the current set, so a build replaces the chosen one only when it
      // is strictly better. Ties keep the earlier choice.
      double best_error = worst_error(sections, plan);
      for (std::size_t b = 0; b < builds[i].size(); ++b) {
        sections[i] = builds[i][b].section;
        const double error = worst_error(sections, plan);
        if (error < best_error) {
          best_error = error;
          chosen[i] = b;
        }
      }
      // The loop leaves the last build tried in place, so the winning build is restored before the
      // next section is tried.
      sections[i] = builds[i][chosen[i]].section;
    }
  std::vector<StandardSection> out;
  for (std::size_t i = 0; i < sections.size(); ++i)
    out.push_back(builds[i][chosen[i]]);
  return out;
}

}  // namespace padtool

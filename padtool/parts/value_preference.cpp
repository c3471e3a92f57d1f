/*
 * Holds the three --prefer rules in one fixed table and looks them up by enum or by word. It also
 * joins their words for messages and scores a candidate set of values from its attenuation error
 * and summed |G|.
 */
#include "padtool/parts/value_preference.hpp"

#include <algorithm>
#include <cmath>

namespace padtool {

namespace {

constexpr PreferenceRule kRules[] = {
    {.preference = Preference::kLoss,
     .name = "loss",
     .reflection_worth_db = 0.0_ext,
     .symmetric = false},
    {.preference = Preference::kBalanced,
     .name = "balanced",
     .reflection_worth_db = 2.0_ext,
     .symmetric = true},
    {.preference = Preference::kMatch,
     .name = "match",
     .reflection_worth_db = 20.0_ext,
     .symmetric = false},
};

}  // namespace

std::span<const PreferenceRule> preference_rules() {
  return kRules;
}

// The table has a row for each of the three enumerators, so the search always finds one and the
// dereference stands.
const PreferenceRule& preference_rule(Preference preference) {
  return *std::find_if(std::begin(kRules), std::end(kRules),
                       [&](const PreferenceRule& r) { return r.preference == preference; });
}

// The pointer is into the static table, so it stays valid for the whole program.
const PreferenceRule* find_preference(std::string_view name) {
  for (const PreferenceRule& rule : kRules)
    if (rule.name == name)
      return &rule;
  return nullptr;
}

std::string preference_names() {
  std::string names;
  // The first word gets no separator, the last gets " or ", and every other word gets ", ".
  for (std::size_t i = 0; i < std::size(kRules); ++i)
    names += (i == 0                       ? ""
              : i + 1 == std::size(kRules) ? " or "
                                           : ", ") +
             std::string(kRules[i].name);
  return names;
}

Extended preference_score(const PreferenceRule& rule, Extended attenuation_error_db,
                          Extended reflections) {
  // The error counts by magnitude, so falling short and overshooting cost alike. Example: -0.05
  // dB, worth 2, |G| sum 0.03 gives 0.05 + 0.06 = 0.11.
  return padcalc::fabs(attenuation_error_db) + rule.reflection_worth_db * reflections;
}

}  // namespace padtool

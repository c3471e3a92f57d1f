#pragma once
// What the standard value search trades when no set of standard values gives both the
// attenuation and the match exactly (--prefer). Each set is scored in dB, the lower the better:
//
//   score = |attenuation - wanted| + worth * (|G_in| + |G_out| + ...)
//
// where the G are the reflection coefficients at the ports, each against the resistance the
// port should show (standard_value_search.hpp). Weighing the reflection rather than the return
// loss makes a gain worth most where the match is poor and little where it is already good:
// with the balanced worth of 2 dB a port at 26 dB return loss (|G| = 0.050) costs 0.10 dB, at
// 36 dB 0.032 dB, at 46 dB 0.010 dB, so ten dB of return loss gained at a port is worth a few
// hundredths of a dB of attenuation. Equal scores go to the higher worst return loss, then to
// fewer parts.
//
//   loss      worth 0:      the attenuation closest to the wanted one; the match breaks ties
//   balanced  worth 2 dB, and a pad between equal terminations stays symmetric: parts the
//             exact design gives the same value take the same standard value (the default)
//   match     worth 20 dB:  the match first, a tenth of a dB of attenuation for 0.005 of |G|
//
// Worked example: the 50-ohm 10 dB T pad in E24. 22/27/33 gives 10.010 dB, but 25.76 dB of
// return loss at the input and 48.57 dB at the output: 0.010 + 2 * (0.0515 + 0.0037) = 0.120.
// Balanced cannot take it, for it is not symmetric; it takes 27/27/36, 10.067 dB with 36.43 dB
// at both ports: 0.067 + 2 * (0.0151 + 0.0151) = 0.127. Loss takes 24/20/30 (10.000 dB, but
// 20.47 dB at the output); match takes 27/27/33 (10.466 dB, 60.01 dB at both ports).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "numeric/real.hpp"

namespace padtool {

using padcalc::Extended;

enum class Preference { kLoss, kBalanced, kMatch };

struct PreferenceRule {
  Preference preference;
  std::string_view name;         // the --prefer word
  Extended reflection_worth_db;  // attenuation error a unit of summed |G| is worth
  bool symmetric;                // between equal terminations, equal exact values stay equal
};

/// Every preference, in the order of the table above.
std::span<const PreferenceRule> preference_rules();

const PreferenceRule& preference_rule(Preference preference);

/// The rule of that --prefer word, or none.
const PreferenceRule* find_preference(std::string_view name);

/// "loss, balanced or match", for help and messages.
std::string preference_names();

/// The score above, from the attenuation error and the sum of the ports' |G|.
Extended preference_score(const PreferenceRule& rule, Extended attenuation_error_db,
                          Extended reflections);

}  // namespace padtool

#pragma once
// What a diagnosis fits beside each part's resistance, as --fit-parasitics names it: nothing,
// or "L", the part's effective inductance L - R^2 C. A part's admittance is
//
//   Y = 1/(R + jwL) + jwC = 1/R - jw(L - R^2 C)/R^2 + O(w^2),
//
// so below the band where the w^2 terms show, a measurement sees L and C only through that
// difference: asked for L and C of a part apart (or C alone), the fit would chase a ridge of
// equally good answers, and the request is refused with that reason.

#include <string_view>

#include "padtool/text/checked.hpp"

namespace padtool {

inline constexpr std::string_view kEffectiveInductance = "L";

/// Whether the effective inductance is fitted; refused: anything but nothing or "L".
Checked<bool> fitted_parasitics(std::string_view text);

}  // namespace padtool

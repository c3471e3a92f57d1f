/*
 * Reads the --fit-parasitics text into whether effective inductances are fitted, and refuses with
 * a reason any text other than nothing, "L" or "l".
 */
#include "padtool/diagnosis/fitted_parasitics.hpp"

#include <string>

namespace padtool {

Checked<bool> fitted_parasitics(std::string_view text) {
  if (text.empty())
    return false;
  if (text == kEffectiveInductance || text == "l")
    return true;
  // Any text with a C in either case, such as "LC" or "C", gets the reason that L and C cannot be
  // fitted apart; any other text is simply not L.
  const bool capacitance =
      text.find('C') != std::string_view::npos || text.find('c') != std::string_view::npos;
  if (capacitance)
    return Reason{"--fit-parasitics " + std::string(text) +
                  ": a part's L and C cannot be fitted apart; below the band where the w^2 "
                  "terms show a measurement sees only L - R^2 C, which --fit-parasitics L fits"};
  return Reason{"--fit-parasitics: '" + std::string(text) + "' is not L"};
}

}  // namespace padtool

#pragma once
// The keys the calculator answers to, beside CHOICE (design_state.hpp), which holds the last one
// accepted. Keys are compared after upper-casing a to z only. What each key of the main loop does
// is control's key table (control/key_actions.hpp); the keys that also change what a pass shows
// are named here, so the screen reads them from the same home.

#include <string_view>

namespace padcalc {

/// Keys accepted at the introduction page: enter data, quit.
inline constexpr std::string_view kIntroductionKeys = "EQ";
inline constexpr char kQuitKey = 'Q';
/// Back to the introduction page.
inline constexpr char kIntroductionKey = 'I';
/// After one of these the next pass analyses the T network as typed and redesigns the Pi pad.
inline constexpr std::string_view kTNetworkKeys = "123";
/// After one of these the next pass analyses the Pi network as typed and redesigns the T pad.
inline constexpr std::string_view kPiNetworkKeys = "ABC";
/// The minimum-loss pad: the pass after it notes that the values are that pad's.
inline constexpr char kMinimumLossKey = 'G';

/// True when `key` is one of `keys` (a NUL key is never accepted).
constexpr bool is_one_of(char key, std::string_view keys) {
  return key != '\0' && keys.find(key) != std::string_view::npos;
}

}  // namespace padcalc

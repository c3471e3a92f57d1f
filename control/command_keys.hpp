#pragma once
// The keys the calculator answers to. Keys are compared after upper-casing a to z only.

#include <string_view>

namespace padcalc {

/// Keys accepted at the introduction page: enter data, quit.
inline constexpr std::string_view kIntroductionKeys = "EQ";
/// The 19 keys accepted in the main loop.
inline constexpr std::string_view kCommandKeys = "0123456789ABCDGILQS";
/// After one of these the next pass analyses the T network as typed and redesigns the Pi pad.
inline constexpr std::string_view kTNetworkKeys = "123";
/// After one of these the next pass analyses the Pi network as typed and redesigns the T pad.
inline constexpr std::string_view kPiNetworkKeys = "ABC";

/// True when `key` is one of `keys` (a NUL key is never accepted).
constexpr bool is_one_of(char key, std::string_view keys) {
  return key != '\0' && keys.find(key) != std::string_view::npos;
}

}  // namespace padcalc

#pragma once
// Where the build found the programs the packaging tests run; empty for one it did not find.

#include <string_view>

namespace padcalc::testing {

inline constexpr std::string_view kMan = MAN;
inline constexpr std::string_view kBash = BASH;
inline constexpr std::string_view kDpkgParsechangelog = DPKG_PARSECHANGELOG;
inline constexpr std::string_view kDpkgDeb = DPKG_DEB;
inline constexpr std::string_view kLintian = LINTIAN;

}  // namespace padcalc::testing

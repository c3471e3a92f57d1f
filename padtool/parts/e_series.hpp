#pragma once
// The standard resistor value series E6 to E192, as published: one decade of significant digits
// per series. These are lookup tables, not a formula. The published E24 values 2.7 to 4.7 and
// 8.2 differ from the rounded powers 10^(i/24) (which give 2.6 to 4.6 and 8.3), and E192 has
// 9.20 where 10^(185/192) rounds to 9.19; E6 and E12 take every fourth and second E24 value, E48
// and E96 every fourth and second E192 value.
//
// Values are held as integers: two significant digits (10 to 91) for E6, E12 and E24, three
// (100 to 988) for E48, E96 and E192. The value 4.7 of E24 is 47, the value 4.75 of E96 is 475.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace padtool {

enum class ESeries { kE6, kE12, kE24, kE48, kE96, kE192 };

/// "E6" ... "E192".
std::string_view e_series_name(ESeries series);

/// The series for a name such as "E24" or "e24"; none for an unknown name.
std::optional<ESeries> e_series_from_name(std::string_view name);

/// Every series' name, from E6 to E192.
std::vector<std::string> e_series_names();

/// The significant digits of one decade, ascending.
std::span<const int> e_series_decade(ESeries series);

/// 2 for E6 to E24, 3 for E48 to E192.
int e_series_digits(ESeries series);

}  // namespace padtool

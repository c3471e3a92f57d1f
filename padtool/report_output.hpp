#pragma once
// The three ways padtool writes a report.

#include <ostream>

#include "padtool/report.hpp"

namespace padtool {

/// For a person at a terminal. Quantities that the calculator's screen shows (resistors, losses,
/// attenuation, power shares) are written in its screen form, digit for digit.
void write_table(const Report& report, std::ostream& out);

/// One JSON document; numbers carry every digit of the stored values.
void write_json(const Report& report, std::ostream& out);

/// A header line and one line per attenuation, for spreadsheets.
void write_csv(const Report& report, std::ostream& out);

}  // namespace padtool

#pragma once
// The reading of a two-port's Touchstone text: the measurement, or one line that names the line
// of the file at fault and what is wrong there ("line 7: 8 values where a two-port line has 9").
//
// Version 1.0 and 1.1: comments after "!" anywhere; the option line "# UNIT S FORMAT R OHMS"
// (any order, any case; GHz, MA and 50 ohms when left out; units Hz, kHz, MHz and GHz; formats
// RI, MA and DB, angles in degrees); then one line per frequency:
//
//   FREQ S11 S21 S12 S22     each value two numbers: real and imaginary, magnitude and angle,
//                            or decibels and angle
//   FREQ S11 S21             a one-path analyser's line, S12 and S22 not measured
//
// Version 2.0 ("[Version] 2.0" first): the same option line, then the keywords [Number of
// Ports] (2), [Two-Port Data Order] (12_21 or 21_12), [Number of Frequencies], [Reference]
// (one resistance per port, replacing the option line's R), [Matrix Format] (Full),
// [Network Data] and [End]; [Begin Information] ... [End Information] is passed over. A point's
// numbers may run over several lines.
//
// Frequencies rise; a sweep that starts again at the first frequency is a repeat of the sweep,
// and must have its frequencies. S12 and S22 zero at every point, or missing, mark a one-path
// measurement. Refused, each with its line: a wrong number of values, a word where a number
// belongs, nan or infinity, frequencies that do not rise, a one-port file, an empty file, and
// parameters other than S. Nothing that the text names is opened, fetched or run.

#include <string_view>

#include "padtool/measurement/measured_two_port.hpp"
#include "padtool/text/checked.hpp"

namespace padtool {

Checked<MeasuredTwoPort> read_touchstone(std::string_view text);

}  // namespace padtool

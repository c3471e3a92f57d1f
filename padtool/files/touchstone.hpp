#pragma once
// A sweep's S-parameters as a Touchstone file, real and imaginary parts, frequencies in hertz.
//
// When every port has the same reference resistance the file is Touchstone 1.1, which carries
// one reference on its option line:
//
//   ! padtool: 50-ohm T pad ...
//   # Hz S RI R 50
//   1000000 S11re S11im S21re S21im S12re S12im S22re S22im
//
// When they differ it is Touchstone 2.0, whose [Reference] keyword gives each port its own
// (the R of the option line then gives way to it):
//
//   [Version] 2.0
//   # Hz S RI R 50
//   [Number of Ports] 2
//   [Two-Port Data Order] 21_12
//   [Number of Frequencies] 201
//   [Reference]
//   50 600
//   [Network Data]
//   1000000 S11re S11im S21re S21im S12re S12im S22re S22im
//   [End]
//
// A two-port's four values share one line in the order 11 21 12 22, as both versions have it
// for two ports. A network of more ports writes each row of its matrix on a line of its own,
// S_k1 to S_kN, at most four values to a line. Numbers carry 15 significant digits.

#include <string>
#include <string_view>

#include "padtool/rf/network_sweep.hpp"

namespace padtool {

/// The file's text; `comment` (one line or several) heads it as "!" lines.
std::string touchstone_text(const NetworkSweep& sweep, std::string_view comment);

/// True when the sweep needs Touchstone 2.0: its ports have different references.
bool needs_touchstone_2(const NetworkSweep& sweep);

/// The file of one of several pads: "pad.s2p" with "-t" becomes "pad-t.s2p"; a name without an
/// extension takes the mark at its end.
std::string marked_path(std::string_view path, std::string_view mark);

}  // namespace padtool

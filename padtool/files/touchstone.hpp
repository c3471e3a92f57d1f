#pragma once
// A sweep's S-parameters as a Touchstone file, real and imaginary parts, frequencies in hertz.
//
// Version 1.1 carries one reference resistance, for every port, on its option line; every
// reader takes it. Version 2.0 gives each port its own with the [Reference] keyword, and its
// keywords are written as that version requires them: [Version] first, the option line,
// [Number of Ports], [Two-Port Data Order] for a two-port, [Number of Frequencies],
// [Reference], [Network Data] before the data and [End] after it. Unless a version is asked
// for, a sweep whose ports share one reference is written in 1.1 and any other in 2.0. A 1.1
// file of ports with different references is the network referred to one resistance at every
// port (rf_files.hpp renormalises it before it is written here).
//
// Version 1.1:
//
//   ! padtool: 50-ohm T pad ...
//   # Hz S RI R 50
//   1000000 S11re S11im S21re S21im S12re S12im S22re S22im
//
// Version 2.0 (the R of the option line gives way to [Reference]):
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

#include <optional>
#include <string>
#include <string_view>

#include "padtool/model/touchstone_choice.hpp"
#include "padtool/rf/network_sweep.hpp"

namespace padtool {

/// The file's text; `comment` (one line or several) heads it as "!" lines.
std::string touchstone_text(const NetworkSweep& sweep, std::string_view comment,
                            TouchstoneVersion version = TouchstoneVersion::kPlainest);

/// True when every port of the sweep has the same reference resistance, `ohms`.
bool all_referred_to(const NetworkSweep& sweep, Extended ohms);

/// The file of one of several pads: "pad.s2p" with "-t" becomes "pad-t.s2p"; a name without an
/// extension takes the mark at its end.
std::string marked_path(std::string_view path, std::string_view mark);

}  // namespace padtool

#pragma once
// padtool's exit statuses.

namespace padtool {

/// Everything was computed and written.
inline constexpr int kExitSuccess = 0;
/// The report or the netlist could not be written (a full disk, a missing folder).
inline constexpr int kExitCannotWrite = 1;
/// With --check: a pad failed it (build_check.hpp); the report says why.
inline constexpr int kExitCheckFailed = 1;
/// The arguments were wrong; one line on the error stream says how.
inline constexpr int kExitBadArguments = 2;
/// diagnose: a part of the measured pad is off; the report names it.
inline constexpr int kExitPartOff = 1;
/// diagnose: the measurement cannot tell; the report says why.
inline constexpr int kExitCannotTell = 3;

}  // namespace padtool

#pragma once
// padcalc's command line. Without arguments padcalc is the calculator and nothing here has any
// say. It answers --help (or -h) and --version as a Unix program does, on standard output with
// status 0, and refuses every other argument with one line on standard error and status 2. All
// of this happens before the terminal is opened, so an answer never disturbs the terminal.

#include <cstdio>
#include <optional>
#include <span>

namespace padcalc {

/// Exit status for arguments padcalc does not take.
inline constexpr int kBadArgumentsStatus = 2;
/// Exit status when the answer could not be written (standard output full or closed).
inline constexpr int kWriteFailedStatus = 1;

/// Answers the arguments that follow the program name: nullopt when there are none and the
/// calculator is to run; otherwise writes the help or the version to `out`, or the mistake to
/// `err`, and returns the exit status.
std::optional<int> answer_command_line(std::span<char* const> args, std::FILE* out, std::FILE* err);

}  // namespace padcalc

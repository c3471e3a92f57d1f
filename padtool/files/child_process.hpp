#pragma once
// Runs another program as a child process: its argument vector is passed as it is to the
// program, found on PATH, with no shell in between, so no text of the user's is ever read as a
// command. The input goes to the child's standard input through an unlinked temporary file
// (no pipe the child could leave half-written, no file left behind); standard output and
// standard error are collected in full.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace padtool {

struct ChildOutcome {
  bool started = false;  // false: the program could not be run at all
  int start_error = 0;   // errno of the failed start (ENOENT: not installed)
  int exit_status = -1;  // the child's exit status; -1 when a signal ended it
  std::string out;
  std::string err;
};

/// `argv` holds the program's name first; it must not be empty.
ChildOutcome run_child(std::span<const std::string> argv, std::string_view input);

}  // namespace padtool

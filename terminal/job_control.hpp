#pragma once
// Stopping the program as a shell's job is stopped. In its normal modes the terminal turns the
// suspend key (Ctrl-Z) into SIGTSTP for the foreground process group, and the shell takes over
// once the job has stopped. The screen runs the terminal raw, so the key arrives as a byte; the
// program gives the terminal back itself and then stops exactly as the terminal would have
// stopped it, so the shell sees an ordinary stopped job, and `fg` continues it.

#include <termios.h>

#include <optional>

namespace padcalc {

/// Who stops: the whole process group, as the suspend key stops it (a wrapper script and the
/// program together), or this process alone, as a SIGTSTP sent to it from outside asked.
enum class StopScope { kProcessGroup, kProcess };

/// The key that suspends under the terminal modes `shell_modes` (those the shell gave the
/// program): their suspend character, normally Ctrl-Z (26); none when the shell's modes turn it
/// or all such keys off.
std::optional<int> suspend_key(const termios& shell_modes);

/// Stops by SIGTSTP with its default action, whatever this program made of that signal, and
/// returns once the process is continued (SIGCONT). Where no shell could ever continue the
/// process (its process group is orphaned) the system drops the stop and this returns at once.
void stop_as_a_job(StopScope scope);

}  // namespace padcalc

/*
 * Swaps standard error for a memory file while held; release swaps it back and hands the held file
 * to copy_from_start for the real descriptor. Both descriptors stay -1 when holding failed or
 * ended.
 */
#include "terminal/stderr_hold.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

#include "terminal/fd_copy.hpp"

namespace padcalc {

StderrHold::StderrHold() {
  // Flushed first, so text buffered before the swap goes to the terminal, not into the memory
  // file.
  std::fflush(stderr);
  held_ = memfd_create("padcalc-stderr", MFD_CLOEXEC);
  if (held_ < 0)
    return;
  saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_ < 0 || dup2(held_, STDERR_FILENO) < 0) {
    if (saved_ >= 0)
      close(saved_);
    close(held_);
    saved_ = held_ = -1;
  }
}

void StderrHold::release() {
  if (held_ < 0)
    return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  copy_from_start(held_, STDERR_FILENO);
  close(held_);
  saved_ = held_ = -1;
}

}  // namespace padcalc

#include "terminal/stderr_hold.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace padcalc {

namespace {

void write_all(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t done = write(fd, data, static_cast<std::size_t>(size));
    if (done < 0 && errno == EINTR)
      continue;
    if (done <= 0)
      return;
    data += done;
    size -= done;
  }
}

}  // namespace

StderrHold::StderrHold() {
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
  if (lseek(held_, 0, SEEK_SET) == 0) {
    char chunk[4096];
    for (;;) {
      const ssize_t got = read(held_, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR)
        continue;
      if (got <= 0)
        break;
      write_all(STDERR_FILENO, chunk, got);
    }
  }
  close(held_);
  saved_ = held_ = -1;
}

}  // namespace padcalc

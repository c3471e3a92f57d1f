/*
 * Writes buffers and copies files using only write, read and lseek, retrying after EINTR and
 * giving up quietly on any other error.
 */
#include "terminal/fd_copy.hpp"

#include <unistd.h>

#include <cerrno>

namespace padcalc {

void write_all(int fd, const char* data, std::size_t size) noexcept {
  while (size > 0) {
    const ssize_t done = write(fd, data, size);
    if (done < 0 && errno == EINTR)
      continue;
    // A write that reports zero bytes also ends the loop, so it cannot spin forever.
    if (done <= 0)
      return;
    data += done;
    size -= static_cast<std::size_t>(done);
  }
}

void copy_from_start(int from, int to) noexcept {
  if (lseek(from, 0, SEEK_SET) != 0)
    return;
  char chunk[1024];
  for (;;) {
    const ssize_t got = read(from, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      return;
    write_all(to, chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace padcalc

#pragma once
// Writing to file descriptors with nothing but async-signal-safe calls (write, read, lseek), so
// the same code serves the orderly restore and the crash handler.

#include <cstddef>

namespace padcalc {

/// Writes all of `data`, going on after interrupted or partial writes; gives up on an error.
void write_all(int fd, const char* data, std::size_t size) noexcept;

/// Writes everything in the file `from`, from its start, to `to`.
void copy_from_start(int from, int to) noexcept;

}  // namespace padcalc

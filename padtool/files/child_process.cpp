/*
 * Runs a program with the given input as its standard input and collects its two output streams.
 * The input is written to a temporary file that is unlinked at once and rewound. Both pipes are
 * close-on-exec, and posix_spawnp duplicates the file and the pipes' write ends onto descriptors
 * 0, 1 and 2. The parent then drops its write ends, drains both pipes until end of file, and waits
 * for the child. Descriptor objects close every descriptor on each return path.
 */
#include "padtool/files/child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace padtool {

namespace {

// A file descriptor closed when it goes out of scope.
class Descriptor {
 public:
  // Owns one descriptor, where -1 means none. It cannot be copied, so no descriptor is closed
  // twice, and reset closes the old one before taking a new one.
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { reset(); }
  int get() const { return fd_; }
  void reset(int fd = -1) {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// The input in a temporary file that has no name any more, read from its start.
int unnamed_input_file(std::string_view input) {
  const char* folder = std::getenv("TMPDIR");
  std::string path = std::string(folder && *folder ? folder : "/tmp") + "/padtool-XXXXXX";
  // mkostemp replaces the six X's in place. O_CLOEXEC keeps the file out of the child except
  // through the dup2 onto descriptor 0, because the duplicate does not inherit close-on-exec.
  const int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0)
    return -1;
  ::unlink(path.c_str());
  // Writes may be partial, so the loop resumes at `done`. EINTR is retried, while zero or an error
  // abandons the file.
  for (std::size_t done = 0; done < input.size();) {
    const ssize_t n = ::write(fd, input.data() + done, input.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      ::close(fd);
      return -1;
    }
    done += static_cast<std::size_t>(n);
  }
  // The write left the offset at the end of the file, so it is rewound for the child to read from
  // the start.
  if (::lseek(fd, 0, SEEK_SET) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads both pipes to their ends, whichever the child fills first.
void collect(int out_fd, int err_fd, ChildOutcome& outcome) {
  std::array<pollfd, 2> fds{pollfd{out_fd, POLLIN, 0}, pollfd{err_fd, POLLIN, 0}};
  std::array<std::string*, 2> into{&outcome.out, &outcome.err};
  char buffer[65536];
  // Both pipes are polled together, so a child that fills its error pipe is never stuck while only
  // the output pipe is being read. The loop ends once both are retired to -1, which poll ignores.
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR)
        continue;
      return;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0)
        continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0)
        into[i]->append(buffer, static_cast<std::size_t>(n));
      else if (n == 0 || errno != EINTR)
        fds[i].fd = -1;
    }
  }
}

}  // namespace

ChildOutcome run_child(std::span<const std::string> argv, std::string_view input) {
  ChildOutcome outcome;
  Descriptor in(unnamed_input_file(input));
  int out_pipe[2], err_pipe[2];
  // On a failed start, start_error takes errno from the temporary file or pipe2. The Descriptors
  // already built close what was opened.
  if (in.get() < 0 || ::pipe2(out_pipe, O_CLOEXEC) != 0) {
    outcome.start_error = errno;
    return outcome;
  }
  Descriptor out_read(out_pipe[0]), out_write(out_pipe[1]);
  if (::pipe2(err_pipe, O_CLOEXEC) != 0) {
    outcome.start_error = errno;
    return outcome;
  }
  Descriptor err_read(err_pipe[0]), err_write(err_pipe[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.get(), 0);
  posix_spawn_file_actions_adddup2(&actions, out_write.get(), 1);
  posix_spawn_file_actions_adddup2(&actions, err_write.get(), 2);
  std::vector<char*> args;
  for (const std::string& a : argv)
    args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp searches PATH and returns its error number rather than setting errno.
  const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    outcome.start_error = spawned;
    return outcome;
  }
  outcome.started = true;
  // Only the child holds the writing ends now, so the reads end when it does.
  out_write.reset();
  err_write.reset();
  collect(out_read.get(), err_read.get(), outcome);
  int status = 0;
  // waitpid is retried when a signal interrupts it, so the child is always reaped.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal reports -1 rather than an exit code.
  outcome.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

}  // namespace padtool

// padtool batch against a process per request: 10,000 E24 designs (T and Pi, 50 to 75 ohms,
// 1 to 79.99 dB in steps of 0.0079 dB), each as one line to one `padtool batch`, and the same
// designs as a padtool process each. Both are whole processes writing to /dev/null, timed by the
// processor time the child took (user and system), which a busy machine does not inflate as it
// does the wall clock. The counter per_request_us is the figure to compare.
// Target: batch at least 50 times cheaper a request.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRequests = 10000;

std::string loss_text(int i) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", 1.0 + 0.0079 * i);
  return text;
}

// The child's processor time in seconds, or a negative figure when it did not succeed.
double process_seconds(const std::vector<std::string>& args, const char* input) {
  std::vector<char*> argv{const_cast<char*>(PADTOOL)};
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, PADTOOL, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0)
    return -1.0;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1.0;
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_Batch10000E24Designs(benchmark::State& state) {
  char path[] = "/tmp/padtool-batch-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    state.SkipWithError("no temporary file");
    return;
  }
  close(fd);
  {
    std::ofstream requests(path);
    for (int i = 0; i < kRequests; ++i)
      requests << R"({"command": "design", "source": 50, "load": 75, "loss": )" << loss_text(i)
               << R"(, "series": "E24"})"
               << "\n";
  }
  double total = 0.0;
  for (auto _ : state) {
    const double seconds = process_seconds({"batch"}, path);
    if (seconds < 0.0) {
      state.SkipWithError("padtool batch did not run");
      break;
    }
    state.SetIterationTime(seconds);
    total += seconds;
  }
  unlink(path);
  state.counters["per_request_us"] =
      benchmark::Counter(total * 1e6 / (static_cast<double>(state.iterations()) * kRequests));
}
BENCHMARK(BM_Batch10000E24Designs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The same requests, a padtool process each (a sample of them: every 50th, 200 processes).
void BM_ProcessPerE24Design(benchmark::State& state) {
  double total = 0.0;
  int runs = 0;
  for (auto _ : state) {
    const std::vector<std::string> args{"design",
                                        "--source",
                                        "50",
                                        "--load",
                                        "75",
                                        "--loss",
                                        loss_text((runs * 50) % kRequests),
                                        "--series",
                                        "E24",
                                        "--format",
                                        "json"};
    const double seconds = process_seconds(args, "/dev/null");
    if (seconds < 0.0) {
      state.SkipWithError("padtool did not run");
      break;
    }
    state.SetIterationTime(seconds);
    total += seconds;
    ++runs;
  }
  state.counters["per_request_us"] = benchmark::Counter(total * 1e6 / std::max(runs, 1));
}
BENCHMARK(BM_ProcessPerE24Design)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

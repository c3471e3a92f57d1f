#pragma once
// Aborts the test with a report when a session stops reaching key waits: a program caught in a
// loop would otherwise only run into the test timeout, without saying which keys caused it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace padcalc::session {

class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  /// What to print should the session that starts now hang.
  void arm(std::string report) {
    const std::lock_guard lock(mutex_);
    report_ = std::move(report);
    progress_.fetch_add(1, std::memory_order_relaxed);
  }
  /// A key wait was reached.
  void pet() { progress_.fetch_add(1, std::memory_order_relaxed); }

 private:
  void watch() {
    std::unique_lock lock(mutex_);
    std::uint64_t seen = progress_.load();
    auto since = std::chrono::steady_clock::now();
    while (!stopping_) {
      wake_.wait_for(lock, std::chrono::milliseconds(200));
      const std::uint64_t now_seen = progress_.load();
      const auto now = std::chrono::steady_clock::now();
      if (now_seen != seen) {
        seen = now_seen;
        since = now;
      } else if (!stopping_ && now - since > limit_) {
        std::fprintf(stderr, "\nNo key wait for %lld s; the program hangs in this session:\n%s\n",
                     static_cast<long long>(limit_.count()), report_.c_str());
        std::fflush(stderr);
        std::abort();
      }
    }
  }

  const std::chrono::seconds limit_;
  std::atomic<std::uint64_t> progress_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::string report_;
  std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace padcalc::session

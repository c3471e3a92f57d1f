#pragma once
// What a fuzzer does when an input breaks a promise that is no crash in itself (an answer
// missing, a nan shown): it says which, and aborts, so the fuzzer keeps the input as a crash.

#include <cstdio>
#include <cstdlib>

namespace padcalc::fuzzing {

inline void require(bool holds, const char* promise) {
  if (holds)
    return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

}  // namespace padcalc::fuzzing

// Cost of each operation of the extended type: the x87 hardware (where the compiler has it) and
// the software type (numeric/soft_extended.hpp), on the same operands. The whole-pass and E96
// figures of the two builds come from pass_bench.cpp and padtool_bench.cpp run in each build.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <random>

#include "numeric/soft_extended.hpp"

namespace {

using padcalc::SoftExtended;

// Each benchmark steps through the operand pairs in turn and wraps after 256, so every run reuses
// the same fixed set of values.
constexpr std::size_t kOperands = 256;

// Operands between 0.5 and 1000, as the resistors and attenuations are.
template <class T>
std::array<T, kOperands> operands(unsigned seed) {
  // A fixed seed gives the same draws in every run, and both types are fed the same doubles.
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> value(0.5, 1000);
  std::array<T, kOperands> out{};
  for (T& x : out)
    x = T(value(random)) / T(value(random));
  return out;
}

template <class T, class Op>
void run_binary(benchmark::State& state, Op op) {
  // Different seeds keep a and b from being the same sequence, so a - b and x < y are not
  // trivially zero or false.
  const auto a = operands<T>(1);
  const auto b = operands<T>(2);
  std::size_t i = 0;
  for (auto _ : state) {
    T r = op(a[i], b[i]);
    // Passing the result out keeps the compiler from dropping the operation.
    benchmark::DoNotOptimize(r);
    i = (i + 1) % kOperands;
  }
}

template <class T>
void BM_Add(benchmark::State& state) {
  run_binary<T>(state, [](T x, T y) { return x + y; });
}
template <class T>
void BM_Subtract(benchmark::State& state) {
  run_binary<T>(state, [](T x, T y) { return x - y; });
}
template <class T>
void BM_Multiply(benchmark::State& state) {
  run_binary<T>(state, [](T x, T y) { return x * y; });
}
template <class T>
void BM_Divide(benchmark::State& state) {
  run_binary<T>(state, [](T x, T y) { return x / y; });
}
template <class T>
void BM_Compare(benchmark::State& state) {
  // Returning the smaller value makes the result depend on the comparison itself.
  run_binary<T>(state, [](T x, T y) { return x < y ? x : y; });
}
template <class T>
void BM_Sqrt(benchmark::State& state) {
  using std::sqrt;
  run_binary<T>(state, [](T x, T) { return sqrt(x); });
}
template <class T>
void BM_Exp(benchmark::State& state) {
  using std::exp;
  run_binary<T>(state, [](T x, T) { return exp(x); });
}
template <class T>
void BM_Log(benchmark::State& state) {
  using std::log;
  run_binary<T>(state, [](T x, T) { return log(x); });
}
template <class T>
void BM_Log10(benchmark::State& state) {
  using std::log10;
  run_binary<T>(state, [](T x, T) { return log10(x); });
}
template <class T>
void BM_PowerOfTen(benchmark::State& state) {
  using std::pow;
  run_binary<T>(state, [](T x, T) { return pow(T(10), x); });
}

// Registers the same ten benchmarks for one type, so the two types can be compared line by line.
#define PADCALC_EXTENDED_BENCHMARKS(T) \
  BENCHMARK_TEMPLATE(BM_Add, T);       \
  BENCHMARK_TEMPLATE(BM_Subtract, T);  \
  BENCHMARK_TEMPLATE(BM_Multiply, T);  \
  BENCHMARK_TEMPLATE(BM_Divide, T);    \
  BENCHMARK_TEMPLATE(BM_Compare, T);   \
  BENCHMARK_TEMPLATE(BM_Sqrt, T);      \
  BENCHMARK_TEMPLATE(BM_Exp, T);       \
  BENCHMARK_TEMPLATE(BM_Log, T);       \
  BENCHMARK_TEMPLATE(BM_Log10, T);     \
  BENCHMARK_TEMPLATE(BM_PowerOfTen, T)

PADCALC_EXTENDED_BENCHMARKS(SoftExtended);
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
PADCALC_EXTENDED_BENCHMARKS(long double);
#endif

}  // namespace

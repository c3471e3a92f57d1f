// Cost of the stored-real rounding, the number echo and number reading.
#include <benchmark/benchmark.h>

#include "numeric/number_echo.hpp"
#include "numeric/number_reading.hpp"
#include "numeric/real.hpp"

namespace {

using padcalc::Extended;
using padcalc::Real;

void BM_RoundToStored(benchmark::State& state) {
  Extended x = 1.0_ext / 3.0_ext;
  for (auto _ : state) {
    // The assignment to Real is the rounding being measured.
    Real r = x;
    benchmark::DoNotOptimize(r);
    // Moving x a little each time keeps the conversion from being folded to a constant, and it
    // makes the rounding see a fresh value on every pass.
    x += 1e-9_ext;
  }
}
BENCHMARK(BM_RoundToStored);

void BM_FormatResistor(benchmark::State& state) {
  const Real value = 577.1316_ext;  // a typical resistor field, 12:2
  for (auto _ : state)
    benchmark::DoNotOptimize(padcalc::format_real(value, 12, 2));
}
BENCHMARK(BM_FormatResistor);

void BM_FormatLargeInteger(benchmark::State& state) {
  const Real value = 0x1p70_ext;  // 22 integer digits, cut to 18 significant
  for (auto _ : state)
    benchmark::DoNotOptimize(padcalc::format_real(value, 0, 2));
}
BENCHMARK(BM_FormatLargeInteger);

void BM_FormatScientific(benchmark::State& state) {
  const Real value = 1e37_ext;
  for (auto _ : state)
    benchmark::DoNotOptimize(padcalc::format_real(value, 9, 1));
}
BENCHMARK(BM_FormatScientific);

void BM_ParseNumber(benchmark::State& state) {
  // A parse of a literal with ten integer digits and two decimals.
  for (auto _ : state)
    benchmark::DoNotOptimize(padcalc::parse_number("9999999999.99"));
}
BENCHMARK(BM_ParseNumber);

void BM_ParseExponent(benchmark::State& state) {
  // A parse with a sign, a decimal point and a signed exponent.
  for (auto _ : state)
    benchmark::DoNotOptimize(padcalc::parse_number("-2.2E+3"));
}
BENCHMARK(BM_ParseExponent);

}  // namespace

#pragma once
// Extended: the precision in which every expression is evaluated, a 64-bit significand rounded
// to nearest-even after each operation, with the x87 exponent range.
//
// Two implementations give the same bits:
//
//   * the hardware type, `long double`, where the compiler's long double is the x87 80-bit
//     format (x86 and x86-64 with GCC or Clang): the processor rounds every operation to the
//     64-bit significand at its default precision;
//   * the software type, SoftExtended (numeric/soft_extended.hpp), everywhere else: arm64 and
//     WebAssembly (where long double is binary128), machines where long double is a plain
//     double, and any build configured with PADCALC_PORTABLE_EXTENDED=ON. Its + - * / and sqrt
//     are correctly rounded exactly as the hardware's; the tests hold them to the hardware bit
//     for bit.
//
// Code outside numeric/ never names either: it writes `Extended`, the literal suffix `_ext`
// (`4.342945_ext` is the extended value nearest 4.342945, as `4.342945L` is on x86), and the
// functions below, which are found unqualified from namespace padcalc (and by argument lookup
// for the software type; elsewhere as padcalc::sqrt and so on): sqrt, exp, expm1, log, log10,
// pow, fabs, abs, floor, ceil, round, frexp, ldexp, isnan, isinf, isfinite, signbit. So
//
//   R3 = sqrt(RS * RL) / SINH(THETA);
//
// reads the same in both builds and gives the same bits. The transcendental functions are where
// the two may differ: the C library's for the hardware type, and 128-bit evaluations rounded
// once for the software type, both within one unit of the 64th bit (the tests count every
// difference). A stored real keeps 40 of the 64 bits, so such a difference reaches a stored
// value or a shown digit only when the extended result lies within a unit of the 64th bit of a
// rounding boundary of the 40-bit format, about one time in ten million.

#include <cmath>
#include <cstring>
#include <limits>

#include "numeric/decimal_conversion.hpp"
#include "numeric/soft_extended.hpp"

#if !defined(PADCALC_PORTABLE_EXTENDED) && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
#define PADCALC_HARDWARE_EXTENDED 1
#else
#define PADCALC_HARDWARE_EXTENDED 0
#endif

namespace padcalc {

#if PADCALC_HARDWARE_EXTENDED

using Extended = long double;
inline constexpr bool kHardwareExtended = true;

inline Extended sqrt(Extended x) noexcept {
  return std::sqrt(x);
}
inline Extended exp(Extended x) noexcept {
  return std::exp(x);
}
inline Extended expm1(Extended x) noexcept {
  return std::expm1(x);
}
inline Extended log(Extended x) noexcept {
  return std::log(x);
}
inline Extended log10(Extended x) noexcept {
  return std::log10(x);
}
inline Extended pow(Extended x, Extended y) noexcept {
  return std::pow(x, y);
}
inline Extended fabs(Extended x) noexcept {
  return std::fabs(x);
}
inline Extended abs(Extended x) noexcept {
  return std::fabs(x);
}
inline Extended floor(Extended x) noexcept {
  return std::floor(x);
}
inline Extended ceil(Extended x) noexcept {
  return std::ceil(x);
}
inline Extended round(Extended x) noexcept {
  return std::round(x);
}
inline Extended frexp(Extended x, int* exponent) noexcept {
  return std::frexp(x, exponent);
}
inline Extended ldexp(Extended x, int exponent) noexcept {
  return std::ldexp(x, exponent);
}
inline bool isnan(Extended x) noexcept {
  return std::isnan(x);
}
inline bool isinf(Extended x) noexcept {
  return std::isinf(x);
}
inline bool isfinite(Extended x) noexcept {
  return std::isfinite(x);
}
inline bool signbit(Extended x) noexcept {
  return std::signbit(x);
}

/// The x87 image of a hardware value: its first ten bytes.
inline ExtendedImage image_of(Extended x) noexcept {
  ExtendedImage image;
  std::memcpy(&image.significand, &x, sizeof image.significand);
  std::memcpy(&image.sign_exponent, reinterpret_cast<const char*>(&x) + sizeof image.significand,
              sizeof image.sign_exponent);
  return image;
}
inline Extended from_image(ExtendedImage image) noexcept {
  Extended x = 0;
  std::memcpy(&x, &image.significand, sizeof image.significand);
  std::memcpy(reinterpret_cast<char*>(&x) + sizeof image.significand, &image.sign_exponent,
              sizeof image.sign_exponent);
  return x;
}

#else

using Extended = SoftExtended;
inline constexpr bool kHardwareExtended = false;

constexpr ExtendedImage image_of(Extended x) noexcept {
  return x.image();
}
constexpr Extended from_image(ExtendedImage image) noexcept {
  return SoftExtended::from_image(image);
}

#endif

static_assert(std::numeric_limits<Extended>::digits == 64);
static_assert(std::numeric_limits<Extended>::max_exponent == 16384);

/// The software value with the same bits, and back.
inline SoftExtended to_soft(Extended x) noexcept {
  return SoftExtended::from_image(image_of(x));
}
inline Extended from_soft(SoftExtended x) noexcept {
  return from_image(x.image());
}

/// log and exp worked out by the software functions in every build, so the same bits on every
/// machine: the hardware build's C library may differ from them by a unit of the 64th bit. For
/// values that are written out to their last digit and must agree between machines, such as
/// padtool's sweep frequencies.
inline Extended portable_log(Extended x) noexcept {
  return from_soft(log(to_soft(x)));
}
inline Extended portable_exp(Extended x) noexcept {
  return from_soft(exp(to_soft(x)));
}

/// sign * digits * 10^exponent10 rounded once to Extended (numeric/decimal_conversion.hpp).
inline Extended decimal_to_extended(bool negative, std::string_view digits, int exponent10) {
  return from_soft(decimal_to_soft(negative, digits, exponent10));
}

/// pi rounded to Extended.
inline constexpr Extended kPi = std::numbers::pi_v<Extended>;

}  // namespace padcalc

// The extended literal: `0.001_ext` is the Extended nearest 0.001. The hardware build takes the
// compiler's own conversion of the long double literal; the software build converts the
// literal's characters with the exact conversion above, at compile time. The tests hold the two
// to the same bits.
#if PADCALC_HARDWARE_EXTENDED
consteval long double operator""_ext(long double value) {
  return value;
}
consteval long double operator""_ext(unsigned long long value) {
  return static_cast<long double>(value);
}
#else
namespace padcalc::detail {
// Each literal's value is a constant of its own, converted once at compile time. The operator
// below returns it rather than converting in an immediate call: clang 14 (Debian's em++) leaves
// an immediate call inside a class template unevaluated, as a call to a function never emitted.
template <char... Characters>
inline constexpr SoftExtended kLiteral = [] {
  constexpr char text[] = {Characters..., '\0'};
  return literal_to_soft(std::string_view(text, sizeof...(Characters)));
}();
}  // namespace padcalc::detail

template <char... Characters>
constexpr padcalc::SoftExtended operator""_ext() {
  return padcalc::detail::kLiteral<Characters...>;
}
#endif

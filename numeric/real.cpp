#include "numeric/real.hpp"

#include <cstring>

namespace padcalc::real_detail {

namespace {

// Memory image of an x87 extended value: a 64-bit mantissa with an explicit leading bit, then
// the sign bit and a 15-bit exponent biased by 16383.
struct X87Image {
  std::uint64_t mantissa;
  std::uint16_t sign_exponent;
};

constexpr int kExponentBias = 16383;
constexpr std::uint16_t kExponentMask = 0x7fff;
constexpr int kDroppedBits = 64 - 40;  // extended mantissa bits that the stored real lacks
constexpr std::uint64_t kHalfDropped = std::uint64_t{1} << (kDroppedBits - 1);
constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;

}  // namespace

Rounded round_to_stored(Extended x) noexcept {
  X87Image image{};
  std::memcpy(&image, &x, sizeof image.mantissa + sizeof image.sign_exponent);
  const std::uint16_t sign = image.sign_exponent & 0x8000;
  int biased = image.sign_exponent & kExponentMask;

  if (biased == kExponentMask)
    return {0.0L, false};  // infinity or NaN
  if (biased == 0)
    return {0.0L, true};  // zero, or an x87 subnormal: underflow

  // Round the magnitude's mantissa to 40 bits: adding half of the dropped part and then cutting
  // it off rounds to nearest with exact ties going up in magnitude, i.e. away from zero.
  std::uint64_t mantissa = image.mantissa + kHalfDropped;
  if (mantissa < image.mantissa) {  // carried out of the top: 1.111...1 became 10.000...0
    mantissa = std::uint64_t{1} << 63;
    ++biased;
  }
  mantissa &= ~kDroppedMask;

  const int exponent = biased - kExponentBias;  // magnitude lies in [2^exponent, 2^(exponent+1))
  if (exponent < -128)
    return {0.0L, true};  // below 2^-128: stored as +0, whatever the sign
  if (exponent > 126)
    return {0.0L, false};  // beyond (2 - 2^-39) * 2^126

  image.mantissa = mantissa;
  image.sign_exponent = static_cast<std::uint16_t>(sign | biased);
  Extended out = 0.0L;
  std::memcpy(&out, &image, sizeof image.mantissa + sizeof image.sign_exponent);
  return {out, true};
}

}  // namespace padcalc::real_detail

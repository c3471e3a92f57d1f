#include "numeric/real.hpp"

namespace padcalc::real_detail {

namespace {

// The extended format's image (numeric/soft_extended.hpp): a 64-bit significand with an explicit
// leading bit, then the sign bit and a 15-bit exponent biased by 16383.
constexpr int kExponentBias = 16383;
constexpr std::uint16_t kExponentMask = 0x7fff;
constexpr int kDroppedBits = 64 - 40;  // extended mantissa bits that the stored real lacks
constexpr std::uint64_t kHalfDropped = std::uint64_t{1} << (kDroppedBits - 1);
constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;

}  // namespace

Rounded round_to_stored(Extended x) noexcept {
  ExtendedImage image = image_of(x);
  const std::uint16_t sign = image.sign_exponent & 0x8000;
  int biased = image.sign_exponent & kExponentMask;

  if (biased == kExponentMask)
    return {0.0_ext, false};  // infinity or NaN
  if (biased == 0)
    return {0.0_ext, true};  // zero, or an x87 subnormal: underflow

  // Round the magnitude's mantissa to 40 bits: adding half of the dropped part and then cutting
  // it off rounds to nearest with exact ties going up in magnitude, i.e. away from zero.
  std::uint64_t mantissa = image.significand + kHalfDropped;
  if (mantissa < image.significand) {  // carried out of the top: 1.111...1 became 10.000...0
    mantissa = std::uint64_t{1} << 63;
    ++biased;
  }
  mantissa &= ~kDroppedMask;

  const int exponent = biased - kExponentBias;  // magnitude lies in [2^exponent, 2^(exponent+1))
  if (exponent < -128)
    return {0.0_ext, true};  // below 2^-128: stored as +0, whatever the sign
  if (exponent > 126)
    return {0.0_ext, false};  // beyond (2 - 2^-39) * 2^126

  image.significand = mantissa;
  image.sign_exponent = static_cast<std::uint16_t>(sign | biased);
  return {from_image(image), true};
}

}  // namespace padcalc::real_detail

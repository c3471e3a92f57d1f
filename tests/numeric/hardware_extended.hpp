#pragma once
// The x87 hardware value with the bits of a software extended value, and back: how the tests
// hold the software type against the hardware, bit for bit. Only where the compiler's long
// double is the x87 type.

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64

#include <cstring>

#include "numeric/soft_extended.hpp"

namespace padcalc::testing {

inline ExtendedImage image_of_hardware(long double x) {
  ExtendedImage image;
  std::memcpy(&image.significand, &x, 8);
  std::memcpy(&image.sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
  return image;
}

inline long double hardware(SoftExtended x) {
  long double out = 0;
  const ExtendedImage image = x.image();
  std::memcpy(&out, &image.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&out) + 8, &image.sign_exponent, 2);
  return out;
}

}  // namespace padcalc::testing

#endif

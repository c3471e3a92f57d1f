#pragma once
// The bits of a value read as another type of the same size, in constant evaluation too: the
// compiler's builtin, which std::bit_cast wraps. One home for it, since the C++ library of
// Debian's em++ has no std::bit_cast.

#include <type_traits>

namespace padcalc {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From));
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  return __builtin_bit_cast(To, from);
}

}  // namespace padcalc

// clang 14 (Debian's) leaves a few uses of the consteval literal operator _ext inside class
// templates (the nodal solvers) as calls instead of evaluating them while compiling, and the
// link then misses the operator, which a consteval function never has. This is the operator
// those calls reach: it gives its value back, as evaluating it would have. Later clang releases
// evaluate every use and never call it.
#include "numeric/extended.hpp"

#if PADCALC_HARDWARE_EXTENDED && defined(__clang__) && __clang_major__ < 15
extern "C" long double _Zli4_exte(long double value) {  // operator""_ext(long double)
  return value;
}
#endif

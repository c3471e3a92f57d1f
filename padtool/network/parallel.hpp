#pragma once
// Two resistances in parallel, a b / (a + b), in extended precision: the building block of the
// closed-form port resistances.

#include "numeric/real.hpp"

namespace padtool {

inline padcalc::Extended parallel(padcalc::Extended a, padcalc::Extended b) {
  return a * b / (a + b);
}

}  // namespace padtool

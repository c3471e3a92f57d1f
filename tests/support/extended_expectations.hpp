#pragma once
// GoogleTest's floating-point expectations (EXPECT_NEAR, EXPECT_DOUBLE_EQ and their ASSERT
// forms) compare doubles. An extended value of the hardware type converts to double implicitly;
// the software type converts only explicitly, so these overloads do that conversion for it, and
// both builds compare exactly the same doubles. Included in every test file by padcalc_test
// (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include "numeric/soft_extended.hpp"

namespace testing::internal {

inline AssertionResult DoubleNearPredFormat(const char* expr1, const char* expr2,
                                            const char* abs_error_expr, padcalc::SoftExtended val1,
                                            padcalc::SoftExtended val2,
                                            padcalc::SoftExtended abs_error) {
  return DoubleNearPredFormat(expr1, expr2, abs_error_expr, static_cast<double>(val1),
                              static_cast<double>(val2), static_cast<double>(abs_error));
}

template <typename RawType>
AssertionResult CmpHelperFloatingPointEQ(const char* lhs_expression, const char* rhs_expression,
                                         padcalc::SoftExtended lhs_value,
                                         padcalc::SoftExtended rhs_value) {
  return CmpHelperFloatingPointEQ<RawType>(lhs_expression, rhs_expression,
                                           static_cast<RawType>(lhs_value),
                                           static_cast<RawType>(rhs_value));
}

}  // namespace testing::internal

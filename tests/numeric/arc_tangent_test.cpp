// padcalc's arc tangent against the C library's atan2: the same angle to well within a double's
// last digit in every build, and within a few units of the 64th bit where the C library has a
// 64-bit long double to compare with; the C library's answers at the axes and the infinities.
#include "numeric/arc_tangent.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace padcalc {
namespace {

// Units of the last place of a double between two angles.
double double_ulps(double a, double b) {
  return std::fabs(a - b) / (std::nextafter(std::fabs(b), 2.0 * std::fabs(b) + 1.0) - std::fabs(b));
}

TEST(ArcTangent, MatchesTheLibraryInEveryOctantAndAtRandom) {
  struct Point {
    double y, x;
  };
  std::vector<Point> points = {{1, 1},      {-1, -1},       {1e-9, 1},  {1, 1e-9}, {3, -4},
                               {-4, 3},     {0.2, 1},       {0.199, 1}, {1, 0.2},  {-1e300, 1e-300},
                               {1e-300, 1}, {-2.5, -1e-12}, {7e-5, -1}, {1, -7e-5}};
  std::mt19937_64 random(2026);
  std::uniform_real_distribution<double> coordinate(-1.0, 1.0);
  std::uniform_int_distribution<int> decade(-12, 12);
  for (int i = 0; i < 20000; ++i)
    points.push_back({std::ldexp(coordinate(random), 3 * decade(random)),
                      std::ldexp(coordinate(random), 3 * decade(random))});
  for (const Point& p : points) {
    const Extended ours = arc_tangent(p.y, p.x);
    EXPECT_LE(double_ulps(static_cast<double>(ours), std::atan2(p.y, p.x)), 1.0)
        << "y " << p.y << " x " << p.x;
#if PADCALC_HARDWARE_EXTENDED
    const long double library = std::atan2(static_cast<long double>(p.y), p.x);
    EXPECT_LE(std::fabs(ours - library), 4 * std::fabs(library) * 0x1p-64L)
        << "y " << p.y << " x " << p.x;
#endif
  }
}

TEST(ArcTangent, AxesZerosAndInfinitiesAsTheLibraryHasThem) {
  const double inf = std::numeric_limits<double>::infinity();
  const double cases[][2] = {{0.0, 1.0},  {-0.0, 1.0}, {0.0, -1.0}, {-0.0, -1.0}, {1.0, 0.0},
                             {-1.0, 0.0}, {0.0, 0.0},  {-0.0, 0.0}, {0.0, -0.0},  {1.0, inf},
                             {1.0, -inf}, {inf, 1.0},  {-inf, 1.0}, {inf, inf},   {-inf, -inf}};
  for (const auto& c : cases) {
    const double ours = static_cast<double>(arc_tangent(c[0], c[1]));
    const double library = std::atan2(c[0], c[1]);
    EXPECT_LE(double_ulps(ours, library), 1.0) << "y " << c[0] << " x " << c[1];
    EXPECT_EQ(std::signbit(ours), std::signbit(library)) << "y " << c[0] << " x " << c[1];
  }
  EXPECT_TRUE(isnan(arc_tangent(std::numeric_limits<double>::quiet_NaN(), 1.0)));
}

}  // namespace
}  // namespace padcalc

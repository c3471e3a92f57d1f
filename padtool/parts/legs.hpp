#pragma once
// A leg: one resistor of a pad built from one standard part or from two, in series or in
// parallel. A single part of E24 lies up to 5 % from the value wanted; two parts come far
// closer: 35.1364 ohms is 30 + 5.1 (35.1, 0.10 % off) or 36 || 1.5k (35.156, 0.06 % off).
//
// Labels name the parts as a parts list does, the larger first in series and the smaller first
// in parallel: "22 + 3.9", "56 || 270", and a single part as its value alone, "47".
//
// The two parts of a leg lie within kLargestPartRatio of each other. A smaller series part (or
// a larger parallel one) would move the leg by less than 1 %, below an ordinary part's own
// tolerance, and would be a milliohm or megohm value bought for the purpose: 51 + 0.011 for
// 51.0101 ohms, or 82 || 270k for 81.9734.
//
// The legs near a value R are found without trying every pair: for a series pair the larger
// part a lies between R / 2 and R, and the smaller part is one of the two standard neighbours
// of what remains, R - a; for a parallel pair the smaller part a lies between R and 2 R, and the
// larger is a neighbour of a R / (a - R). Where that ideal second part lies beyond the ratio
// limit, its neighbours at the limit stand in. That makes about four candidates per standard
// value in an octave of the series.

#include <optional>
#include <string>
#include <vector>

#include "padtool/parts/e_series.hpp"
#include "padtool/parts/standard_value.hpp"

namespace padtool {

enum class LegJoin { kSingle, kSeries, kParallel };

struct Leg {
  StandardValue first;                  // the larger part in series, the smaller in parallel
  std::optional<StandardValue> second;  // none for a single part
  LegJoin join = LegJoin::kSingle;

  Extended ohms() const;
  /// The larger part over the smaller (1 for a single part).
  Extended spread() const;
  std::string label() const;
  int parts() const { return second ? 2 : 1; }
};

/// The largest ratio of a leg's larger part to its smaller.
inline constexpr Extended kLargestPartRatio = 100.0_ext;

/// How many legs at or below, and above, a value the search tries for each resistor.
inline constexpr int kLegsPerSide = 4;

/// The `per_side` legs of one or two parts of `series` with the largest values at or below
/// `wanted` and the `per_side` with the smallest above it, ascending: 2 * per_side legs for
/// per_side up to kLegsPerSide (the octaves searched always hold that many). Of legs with the
/// same value the one of fewer parts is kept. `wanted` must be positive.
std::vector<Leg> neighbouring_legs(ESeries series, Extended wanted, int per_side);

}  // namespace padtool

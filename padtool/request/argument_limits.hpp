#pragma once
// The ranges padtool accepts beyond those of the calculator (state/value_limits.hpp gives the
// attenuation range, the smallest source and load and the smallest typed resistor). Messages
// that quote a limit print these constants.

#include <cstdint>

#include "numeric/real.hpp"

namespace padtool {

/// The largest source, load and given resistor, ohms.
inline constexpr padcalc::Extended kLargestResistance = 1e12_ext;
/// The largest power, watts (input power and rating).
inline constexpr padcalc::Extended kLargestPower = 1e9_ext;
/// The widest tolerance, percent.
inline constexpr padcalc::Extended kLargestTolerancePercent = 50.0_ext;
/// The most attenuations a sweep may cover.
inline constexpr long long kMostSweepPoints = 10001;
/// The largest limit in dB (--flatness, --return-loss-limit, --min-return-loss).
inline constexpr padcalc::Extended kLargestLimitDb = 100.0_ext;
/// The temperatures padtool takes (--ambient, --derating), degrees Celsius: from absolute zero
/// to well past any resistor's film.
inline constexpr padcalc::Extended kLowestTemperatureC = -273.15_ext;
inline constexpr padcalc::Extended kHighestTemperatureC = 1000.0_ext;
/// The largest thermal resistance, K/W (--rth): far beyond a part in still air.
inline constexpr padcalc::Extended kLargestRthKelvinPerWatt = 1e5_ext;
/// The most Monte Carlo trials.
inline constexpr std::uint64_t kMostTrials = 1000000;

}  // namespace padtool

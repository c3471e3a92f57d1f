#pragma once
// The limits of one flat band as squared magnitudes (sweep_summary.hpp): |S21|^2 within w dB of
// the DC attenuation A, between 10^(-(A + w)/10) and 10^(-(A - w)/10), and |S11|^2 and |S22|^2
// below 10^(-L/10) for a return loss above L dB. A point is judged without a logarithm.

#include <optional>
#include <string>

#include "padtool/rf/part_model.hpp"

namespace padtool {

enum class FlatLimit { kAttenuation, kReturnLossIn, kReturnLossOut };

/// The limit's name as the report writes it: "attenuation", "return_loss_in", "return_loss_out".
inline std::string flat_limit_name(FlatLimit limit) {
  switch (limit) {
    case FlatLimit::kAttenuation:
      return "attenuation";
    case FlatLimit::kReturnLossIn:
      return "return_loss_in";
    case FlatLimit::kReturnLossOut:
      return "return_loss_out";
  }
  return "";
}

/// |x|^2 of a loss of `db` decibels, 10^(-db/10) = e^(-db ln 10 / 10), through padcalc's own
/// exponential, so that a point lies within a band or outside it alike on every machine.
inline double squared_of_loss(Extended db) {
  constexpr Extended kLnTenOverTen = 0.230258509299404568401799145468436421_ext;
  return static_cast<double>(padcalc::portable_exp(-db * kLnTenOverTen));
}

struct BandLimits {
  double low, high, matched_below;

  BandLimits(Extended within_db, Extended dc_db, Extended return_loss_db)
      : low(squared_of_loss(dc_db + within_db)),
        high(squared_of_loss(dc_db - within_db)),
        matched_below(squared_of_loss(return_loss_db)) {}

  /// The limit that S11, S21 and S22 fail, or none when they hold.
  std::optional<FlatLimit> failed(const Complex& s11, const Complex& s21,
                                  const Complex& s22) const {
    const double through = squared_magnitude(s21);
    if (through < low || through > high)
      return FlatLimit::kAttenuation;
    if (!(squared_magnitude(s11) < matched_below))
      return FlatLimit::kReturnLossIn;
    if (!(squared_magnitude(s22) < matched_below))
      return FlatLimit::kReturnLossOut;
    return std::nullopt;
  }
};

}  // namespace padtool

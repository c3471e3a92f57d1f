#pragma once
// One thing --check finds wrong with a built pad (build_check.hpp says when each arises).

#include <cstddef>
#include <optional>
#include <string_view>

#include "numeric/real.hpp"

namespace padtool {

using padcalc::Extended;

enum class CheckKind { kOverRating, kBelowMinimumLoss, kReturnLoss, kNotFlat, kOverTemperature };

struct CheckFailure {
  CheckKind kind;
  std::size_t index = 0;     // kOverRating, kOverTemperature: the part; kReturnLoss: the port
  Extended value = 0.0_ext;  // watts the part takes, the return loss found
  Extended limit = 0.0_ext;  // the rating, the return loss asked for, the flatness limit (dB);
                             // kOverTemperature: the most the part may take at the ambient
  std::optional<Extended> at_hz{};  // kReturnLoss: where in the sweep (none: at DC); kNotFlat:
                                    // the flat band's edge (none: not even the first point)
  // kOverRating: the smallest chip package whose rating takes the power; whether a leg of two
  // parts of the rating would; and when neither does, the smallest package two of which would.
  std::optional<std::string_view> package{};
  bool two_parts_pass = false;
  std::optional<std::string_view> leg_package{};
  // kOverTemperature: the ambient and the film's temperature (package: the smallest package
  // that would pass there)
  Extended ambient_c = 0.0_ext;
  Extended film_c = 0.0_ext;
};

}  // namespace padtool

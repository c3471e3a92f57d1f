#pragma once
// Reading the numbers of padtool's arguments. Every number is read exactly as the calculator
// reads a typed number (numeric/number_reading.hpp: "50", "2.2E3", ".5"), so the same text gives
// the same stored value in both programs. Units and ranges are checked by the command line.
//
//   loss:   "20"  "min"  "10:20:0.5" (from 10 to 20 dB in steps of 0.5 dB)
//   power:  "0.5" "0.5W" "500mW" "27dBm" (watts unless a unit says otherwise; W and dBm in any
//           case, the m of mW small)
//   values: "25,26,33" (as many numbers as the pad has parts)

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "padtool/engine/build_job.hpp"
#include "padtool/rf/unit_quantity.hpp"

namespace padtool {

// One number: read_number (padtool/rf/unit_quantity.hpp).

std::optional<LossRequest> read_loss(std::string_view text);

/// Power in watts.
std::optional<Extended> read_power_watts(std::string_view text);

/// Exactly `count` numbers separated by commas.
std::optional<std::vector<Extended>> read_values(std::string_view text, std::size_t count);

}  // namespace padtool

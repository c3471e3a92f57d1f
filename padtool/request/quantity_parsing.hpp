#pragma once
// Reading the compound arguments of padtool. Each number in them is read in padtool's one home
// for numbers and units (unit_quantity.hpp), so "10dB" and "1k5" read alike
// everywhere. Ranges are checked by the command line.
//
//   loss:   "20"  "10dB"  "min"  "10:20:0.5" (from 10 to 20 dB in steps of 0.5 dB)
//   power:  "0.5" "0.5W" "500mW" "27dBm" (watts unless a unit says otherwise; W and dBm in any
//           case, the m of mW small)
//   values: "27,27,36"  "1k5,2.2k,50R" (as many resistances as the pad has parts)

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "padtool/model/build_job.hpp"
#include "padtool/request/unit_quantity.hpp"

namespace padtool {

// One number: read_number (unit_quantity.hpp).

std::optional<LossRequest> read_loss(std::string_view text);

/// Power in watts.
std::optional<Extended> read_power_watts(std::string_view text);

/// Exactly `count` numbers separated by commas.
std::optional<std::vector<Extended>> read_values(std::string_view text, std::size_t count);

}  // namespace padtool

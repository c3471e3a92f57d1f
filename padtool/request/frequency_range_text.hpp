#pragma once
// The range text of --freq: START:STOP, each a frequency with its unit ("1MHz:6GHz").

#include <optional>
#include <string_view>

#include "padtool/rf/frequency_grid.hpp"

namespace padtool {

/// None when the text is not two frequencies separated by one colon.
std::optional<FrequencyRange> read_frequency_range(std::string_view text);

}  // namespace padtool

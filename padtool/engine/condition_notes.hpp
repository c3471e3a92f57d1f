#pragma once
// The notes that explain what of a designed pad cannot be built as it stands: a negative
// resistor (the attenuation lies below the minimum loss), a wire or an open circuit in place of
// a resistor (the minimum-loss pad is an L network). resistor_condition.hpp tells them apart.

#include <string>
#include <vector>

#include "padtool/parts/resistor_condition.hpp"

namespace padtool {

/// One note per part that is not an ordinary resistor, in part order. `loss_db` is the
/// attenuation designed for, `minimum_loss_db` the minimum loss between source and load.
std::vector<std::string> condition_notes(const PadNetwork& pad,
                                         const std::vector<ResistorCondition>& conditions,
                                         Real loss_db, Real minimum_loss_db);

}  // namespace padtool

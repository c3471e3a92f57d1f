#pragma once
// The entry sequence that all nine typed values share.

#include "console/console.hpp"
#include "entry/entry_fields.hpp"
#include "state/design_state.hpp"

namespace padcalc {

/// Blanks lines 23 and 24, writes the field's hint and prompt, reads a number (asking again until
/// one could be read and stored), applies the field's limits, stores the value and echoes it.
void enter_value(Console& console, DESIGNSTATE& state, const EntryField& field);

/// Writes the field's working value where its entry echoes it, in the echo's window and colour.
void echo_value(Console& console, const DESIGNSTATE& state, const EntryField& field);

}  // namespace padcalc

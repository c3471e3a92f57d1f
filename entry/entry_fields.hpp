#pragma once
// The nine typed values: what each entry shows, which working value it fills, its limits and
// where its accepted value is echoed.

#include <optional>
#include <string_view>

#include "console/console.hpp"
#include "numeric/real.hpp"
#include "state/design_state.hpp"

namespace padcalc {

struct EntryField {
  Real DESIGNSTATE::*value;       // the one working value the entry writes
  std::string_view hint;          // line 24; empty leaves the line blank
  std::string_view prompt;        // line 25; typing starts right behind it
  Extended lower;                 // a smaller value becomes this one (compared as a stored real)
  std::optional<Extended> upper;  // a larger value becomes this one
  void (*echo_window)(Console&);
  std::optional<int> echo_colour;  // set after selecting the echo window
  int column;                      // echo position in that window
  int row;
  int width;
  int decimals;
};

enum class EntryFieldId { RS, RL, DB1, R1, R2, R3, RA, RB, RC };

const EntryField& entry_field(EntryFieldId id);

}  // namespace padcalc

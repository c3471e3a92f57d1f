#pragma once
// The main loop's command keys, one row a key: what the key does before the next pass. A key
// that is not in the table is ignored; a row without an action only triggers the pass (4 to 8
// redraw; I leaves the loop of passes for the introduction page).

#include <span>

namespace padcalc {

class Program;

struct KeyAction {
  char key;                                 // upper case
  void (*act)(Program& program) = nullptr;  // none: the pass alone
};

/// The 19 keys of the main loop.
std::span<const KeyAction> key_actions();

/// The row of `key`, or none for a key the main loop ignores.
const KeyAction* find_key_action(char key);

}  // namespace padcalc

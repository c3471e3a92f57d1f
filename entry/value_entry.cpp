// The nine entries, one per typed value, all through the shared entry sequence.
#include "entry/value_entry.hpp"

#include "entry/entry_fields.hpp"
#include "entry/entry_sequence.hpp"

namespace padcalc {

// The RS field is raised to at least kLowestTermination, has no upper limit, and is echoed in W3
// at column 31, row 2.
void ENTERRG(Console& console, DESIGNSTATE& state) {
  enter_value(console, state, entry_field(EntryFieldId::RS));
}
void ENTERRL(Console& console, DESIGNSTATE& state) {
  enter_value(console, state, entry_field(EntryFieldId::RL));
}
// DB1 is the only field held between two limits, kLowestAttenuation and kHighestAttenuation, and
// it echoes with three decimals.
void ENTERDB1(Console& console, DESIGNSTATE& state) {
  enter_value(console, state, entry_field(EntryFieldId::DB1));
}
void ENTERR1(Console& console, DESIGNSTATE& state) {
  enter_value(console, state, entry_field(EntryFieldId::R1));
}
void ENTERR2(Console& console, DESIGNSTATE& state) {
  enter_value(console, state, entry_field(EntryFieldId::R2));
}
void ENTERR3(Console& console, DESIGNSTATE& state) {
  enter_value(console, state, entry_field(EntryFieldId::R3));
}
void ENTERRA(Console& console, DESIGNSTATE& state) {
  enter_value(console, state, entry_field(EntryFieldId::RA));
}
void ENTERRB(Console& console, DESIGNSTATE& state) {
  enter_value(console, state, entry_field(EntryFieldId::RB));
}
void ENTERRC(Console& console, DESIGNSTATE& state) {
  enter_value(console, state, entry_field(EntryFieldId::RC));
}

}  // namespace padcalc

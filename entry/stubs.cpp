// Placeholder until value entry lands.
#include "entry/value_entry.hpp"

namespace padcalc {
// Each entry here returns at once without prompting, leaving the console and the design state as
// they were, with the signatures declared in value_entry.hpp.
void ENTERRG(Console&, DESIGNSTATE&) {}
void ENTERRL(Console&, DESIGNSTATE&) {}
void ENTERDB1(Console&, DESIGNSTATE&) {}
void ENTERR1(Console&, DESIGNSTATE&) {}
void ENTERR2(Console&, DESIGNSTATE&) {}
void ENTERR3(Console&, DESIGNSTATE&) {}
void ENTERRA(Console&, DESIGNSTATE&) {}
void ENTERRB(Console&, DESIGNSTATE&) {}
void ENTERRC(Console&, DESIGNSTATE&) {}
}  // namespace padcalc

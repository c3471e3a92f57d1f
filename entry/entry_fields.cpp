// The table of the nine entry fields.
#include "entry/entry_fields.hpp"

#include <array>

#include "console/colours.hpp"
#include "console/windows.hpp"
#include "state/value_limits.hpp"

namespace padcalc {
namespace {

// The start values are echoed white on red in the input panel, over the trailing blanks of
// their labels; a typed resistor is echoed yellow on blue in the output area near its resistor,
// until the redraw that follows puts the results in their own places.
constexpr std::array<EntryField, 9> kFields = {{
    {.value = &DESIGNSTATE::RS,
     .hint = " The source is at the left end of the network.  Minimum value is 1 ohm.",
     .prompt = " Enter internal resistance of source or generator, ohms ....   ",
     .lower = kLowestTermination,
     .upper = std::nullopt,
     .echo_window = W3,
     .echo_colour = std::nullopt,
     .column = 31,
     .row = 2,
     .width = 9,
     .decimals = 1},
    {.value = &DESIGNSTATE::RL,
     .hint = " The load is at the right end of the network.  Minimum value is 1 ohm.",
     .prompt = " Enter the load or terminating resistance, ohms ....   ",
     .lower = kLowestTermination,
     .upper = std::nullopt,
     .echo_window = W3,
     .echo_colour = std::nullopt,
     .column = 31,
     .row = 3,
     .width = 9,
     .decimals = 1},
    {.value = &DESIGNSTATE::DB1,
     .hint = " Min accepted = 0.001 dB.           Max accepted = 80 dB",
     .prompt = " Enter required attenuation, decibels ....   ",
     .lower = kLowestAttenuation,
     .upper = kHighestAttenuation,
     .echo_window = W3,
     .echo_colour = std::nullopt,
     .column = 31,
     .row = 4,
     .width = 9,
     .decimals = 3},
    {.value = &DESIGNSTATE::R1,
     .hint = "",
     .prompt = " Enter T resistor R1, ohms ....  ",
     .lower = kLowestTypedResistor,
     .upper = std::nullopt,
     .echo_window = W4,
     .echo_colour = YELLOW,
     .column = 4,
     .row = 4,
     .width = 12,
     .decimals = 2},
    {.value = &DESIGNSTATE::R2,
     .hint = "",
     .prompt = " Enter T resistor R2, ohms ....  ",
     .lower = kLowestTypedResistor,
     .upper = std::nullopt,
     .echo_window = W4,
     .echo_colour = YELLOW,
     .column = 19,
     .row = 4,
     .width = 12,
     .decimals = 2},
    {.value = &DESIGNSTATE::R3,
     .hint = "",
     .prompt = " Enter T resistor R3, ohms ....  ",
     .lower = kLowestTypedResistor,
     .upper = std::nullopt,
     .echo_window = W4,
     .echo_colour = YELLOW,
     .column = 11,
     .row = 9,
     .width = 12,
     .decimals = 2},
    {.value = &DESIGNSTATE::RA,
     .hint = "",
     .prompt = " Enter Pi resistor Ra, ohms ....  ",
     .lower = kLowestTypedResistor,
     .upper = std::nullopt,
     .echo_window = W4,
     .echo_colour = YELLOW,
     .column = 42,
     .row = 9,
     .width = 13,
     .decimals = 2},
    {.value = &DESIGNSTATE::RB,
     .hint = "",
     .prompt = " Enter Pi resistor Rb, ohms ....  ",
     .lower = kLowestTypedResistor,
     .upper = std::nullopt,
     .echo_window = W4,
     .echo_colour = YELLOW,
     .column = 59,
     .row = 9,
     .width = 13,
     .decimals = 2},
    {.value = &DESIGNSTATE::RC,
     .hint = "",
     .prompt = " Enter Pi resistor Rc, ohms ....  ",
     .lower = kLowestTypedResistor,
     .upper = std::nullopt,
     .echo_window = W4,
     .echo_colour = YELLOW,
     .column = 52,
     .row = 4,
     .width = 12,
     .decimals = 2},
}};

}  // namespace

// Returns the table row for id by its position: the enumerators RS, RL, DB1, R1, R2, R3, RA, RB,
// RC run in the same order as kFields, so the two lists must be reordered together, or an entry
// would write one value while prompting for another. For example, EntryFieldId::R3 is 5, the sixth
// row, which writes DESIGNSTATE::R3 and echoes it at column 11, row 9 of W4 with two decimals. The
// reference points into a constexpr table with static storage, so it stays valid for the whole
// run.
const EntryField& entry_field(EntryFieldId id) {
  // An enum class has no implicit conversion to an index, hence the cast. Only the nine
  // enumerators are valid ids, since std::array's operator[] takes the index as given. Of the nine
  // rows, only DB1 has an upper limit, only the three start values have a hint and no echo colour,
  // and the six resistors share kLowestTypedResistor as their floor.
  return kFields[static_cast<std::size_t>(id)];
}

}  // namespace padcalc

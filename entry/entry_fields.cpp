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
// Each entry: value, hint, prompt, lower and upper limit, echo window and colour, then the
// echo's column, row, width and decimals.
constexpr std::array<EntryField, 9> kFields = {{
    {&DESIGNSTATE::RS, " The source is at the left end of the network.  Minimum value is 1 ohm.",
     " Enter internal resistance of source or generator, ohms ....   ", kLowestTermination,
     std::nullopt, W3, std::nullopt, 31, 2, 9, 1},
    {&DESIGNSTATE::RL, " The load is at the right end of the network.  Minimum value is 1 ohm.",
     " Enter the load or terminating resistance, ohms ....   ", kLowestTermination, std::nullopt,
     W3, std::nullopt, 31, 3, 9, 1},
    {&DESIGNSTATE::DB1, " Min accepted = 0.001 dB.           Max accepted = 80 dB",
     " Enter required attenuation, decibels ....   ", kLowestAttenuation, kHighestAttenuation, W3,
     std::nullopt, 31, 4, 9, 3},
    {&DESIGNSTATE::R1, "", " Enter T resistor R1, ohms ....  ", kLowestTypedResistor, std::nullopt,
     W4, YELLOW, 4, 4, 12, 2},
    {&DESIGNSTATE::R2, "", " Enter T resistor R2, ohms ....  ", kLowestTypedResistor, std::nullopt,
     W4, YELLOW, 19, 4, 12, 2},
    {&DESIGNSTATE::R3, "", " Enter T resistor R3, ohms ....  ", kLowestTypedResistor, std::nullopt,
     W4, YELLOW, 11, 9, 12, 2},
    {&DESIGNSTATE::RA, "", " Enter Pi resistor Ra, ohms ....  ", kLowestTypedResistor, std::nullopt,
     W4, YELLOW, 42, 9, 13, 2},
    {&DESIGNSTATE::RB, "", " Enter Pi resistor Rb, ohms ....  ", kLowestTypedResistor, std::nullopt,
     W4, YELLOW, 59, 9, 13, 2},
    {&DESIGNSTATE::RC, "", " Enter Pi resistor Rc, ohms ....  ", kLowestTypedResistor, std::nullopt,
     W4, YELLOW, 52, 4, 12, 2},
}};

}  // namespace

const EntryField& entry_field(EntryFieldId id) {
  return kFields[static_cast<std::size_t>(id)];
}

}  // namespace padcalc

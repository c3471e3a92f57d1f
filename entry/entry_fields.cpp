// The table of the nine entry fields.
#include "entry/entry_fields.hpp"

#include <array>

#include "console/colours.hpp"
#include "console/windows.hpp"

namespace padcalc {
namespace {

// A source or load below 1 ohm, and a pad resistor of 0 or less, would make the design divide
// by zero or take roots of negative values; the attenuation is kept where the design is sound.
constexpr Extended kMinimumTermination = 1.0L;
constexpr Extended kMinimumAttenuation = 0.001L;
constexpr Extended kMaximumAttenuation = 80.0L;
constexpr Extended kMinimumResistor = 0.00001L;

// The start values are echoed white on red in the input panel, over the trailing blanks of
// their labels; a typed resistor is echoed yellow on blue in the output area near its resistor,
// until the redraw that follows puts the results in their own places.
// Each entry: value, hint, prompt, lower and upper limit, echo window and colour, then the
// echo's column, row, width and decimals.
constexpr std::array<EntryField, 9> kFields = {{
    {&DESIGNSTATE::RS, " The source is at the left end of the network.  Minimum value is 1 ohm.",
     " Enter internal resistance of source or generator, ohms ....   ", kMinimumTermination,
     std::nullopt, W3, std::nullopt, 31, 2, 9, 1},
    {&DESIGNSTATE::RL, " The load is at the right end of the network.  Minimum value is 1 ohm.",
     " Enter the load or terminating resistance, ohms ....   ", kMinimumTermination, std::nullopt,
     W3, std::nullopt, 31, 3, 9, 1},
    {&DESIGNSTATE::DB1, " Min accepted = 0.001 dB.           Max accepted = 80 dB",
     " Enter required attenuation, decibels ....   ", kMinimumAttenuation, kMaximumAttenuation, W3,
     std::nullopt, 31, 4, 9, 3},
    {&DESIGNSTATE::R1, "", " Enter T resistor R1, ohms ....  ", kMinimumResistor, std::nullopt, W4,
     YELLOW, 4, 4, 12, 2},
    {&DESIGNSTATE::R2, "", " Enter T resistor R2, ohms ....  ", kMinimumResistor, std::nullopt, W4,
     YELLOW, 19, 4, 12, 2},
    {&DESIGNSTATE::R3, "", " Enter T resistor R3, ohms ....  ", kMinimumResistor, std::nullopt, W4,
     YELLOW, 11, 9, 12, 2},
    {&DESIGNSTATE::RA, "", " Enter Pi resistor Ra, ohms ....  ", kMinimumResistor, std::nullopt, W4,
     YELLOW, 42, 9, 13, 2},
    {&DESIGNSTATE::RB, "", " Enter Pi resistor Rb, ohms ....  ", kMinimumResistor, std::nullopt, W4,
     YELLOW, 59, 9, 13, 2},
    {&DESIGNSTATE::RC, "", " Enter Pi resistor Rc, ohms ....  ", kMinimumResistor, std::nullopt, W4,
     YELLOW, 52, 4, 12, 2},
}};

}  // namespace

const EntryField& entry_field(EntryFieldId id) {
  return kFields[static_cast<std::size_t>(id)];
}

}  // namespace padcalc

// Placeholder until the network analysis lands.
#include "analysis/network_analysis.hpp"

namespace padcalc {
void COMPUTETDECIBELS(DESIGNSTATE&) {}
void COMPUTEPOWERT(DESIGNSTATE&) {}
void COMPUTEPIDECIBELS(DESIGNSTATE&) {}
void COMPUTEPOWERPI(DESIGNSTATE&) {}
}  // namespace padcalc

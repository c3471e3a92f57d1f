// Placeholder until the screen texts land.
#include "screen/fixed_texts.hpp"
#include "screen/results_display.hpp"

namespace padcalc {
void INTRODUCTION(Console&) {}
void INPUTWINDOW(Console&) {}
void MESSAGEWINDOW(Console&) {}
void OUTPUTSCREENTEXT(Console&) {}
void DISPLAYRESISTORVALUES(Console&, const DESIGNSTATE&) {}
}  // namespace padcalc

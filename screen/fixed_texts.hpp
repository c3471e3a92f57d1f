#pragma once
// The fixed texts of the screen: introduction page, input panel, message panel, schematic.

#include "console/console.hpp"

namespace padcalc {

/// Draws the introduction page and writes its key prompt on row 25 (the key wait follows).
void INTRODUCTION(Console& console);
/// Clears the input panel and writes its three labels.
void INPUTWINDOW(Console& console);
/// Clears the message panel and writes its text.
void MESSAGEWINDOW(Console& console);
/// Clears the output area, draws the schematic with the loss footer, and leaves W23 active.
void OUTPUTSCREENTEXT(Console& console);

}  // namespace padcalc

#pragma once
// The fixed screen regions. Each operation makes its region the active window with its colours;
// W5, W6, W23, W24 and W25 also clear it.
//
//   W6  columns 1-80, row 1       white on red       cleared   introduction: title line
//   W5  columns 1-80, rows 2-24   yellow on black    cleared   introduction: body
//   W3  columns 1-41, rows 1-5    white on red                 input panel
//   W7  columns 42-80, rows 1-5   white on blue                message panel
//   W4  columns 1-80, rows 6-22   yellow on blue               output area
//   W23 columns 1-80, row 23      black on light grey cleared  first help line
//   W24 columns 1-80, row 24      black on light grey cleared  second help line
//   W25 columns 1-80, row 25      yellow on red      cleared   prompt line

#include "console/console.hpp"

namespace padcalc {

void W3(Console& console);
void W4(Console& console);
void W5(Console& console);
void W6(Console& console);
void W7(Console& console);
void W23(Console& console);
void W24(Console& console);
void W25(Console& console);

}  // namespace padcalc

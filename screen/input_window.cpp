// The input panel: the labels of the three start values. The values themselves are echoed from
// column 31, over the three trailing blanks of each label.
#include <array>
#include <string_view>

#include "console/colours.hpp"
#include "console/windows.hpp"
#include "screen/fixed_texts.hpp"

namespace padcalc {
namespace {

constexpr std::array<std::string_view, 3> kLabels = {
    " S. Source resistance, ohms ..   ",
    " L. Load resistance, ohms ....   ",
    " D. Decibels attenuation .....   ",
};

}  // namespace

void INPUTWINDOW(Console& console) {
  W3(console);
  console.TEXTCOLOR(LIGHTGREEN);
  console.CLRSCR();
  console.write_line_end();  // row 1 stays empty
  for (std::string_view label : kLabels) {
    console.write(label);
    console.write_line_end();
  }
}

}  // namespace padcalc

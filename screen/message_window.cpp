// The message panel beside the input panel, with the footnote to the light magenta percentages.
#include <array>
#include <string_view>

#include "console/colours.hpp"
#include "console/windows.hpp"
#include "screen/fixed_texts.hpp"

namespace padcalc {
namespace {

constexpr std::array<std::string_view, 3> kMessage = {
    "  After each change both T and Pi pads",
    "  have correct R values to provide the",
    "  re-calculated dB attenuation.",
};

// In the colour of the percentages it explains.
constexpr std::string_view kPercentFootnote = "  * Percent of attenuator input power.";

}  // namespace

void MESSAGEWINDOW(Console& console) {
  W7(console);
  console.TEXTCOLOR(LIGHTCYAN);
  console.CLRSCR();
  for (std::string_view line : kMessage) {
    console.write(line);
    console.write_line_end();
  }
  console.write_line_end();  // row 4 stays empty
  console.TEXTCOLOR(LIGHTMAGENTA);
  console.write(kPercentFootnote);
}

}  // namespace padcalc

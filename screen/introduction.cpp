// The introduction page: banner, the page of explanation and the key prompt on row 25.
#include <array>
#include <string_view>

#include "console/colours.hpp"
#include "console/windows.hpp"
#include "screen/fixed_texts.hpp"

namespace padcalc {
namespace {

// Centred in the 80 columns of row 1 and shorter than 80, so the cursor never passes the
// window's right edge (which would scroll the one-line window blank).
constexpr std::string_view kBanner =
    "      padcalc - resistor values of T and Pi matching pads and attenuators";

// The body, one entry per row of the page (rows 2 to 23 of the screen). The hyphenated word
// breaks belong to the text.
constexpr std::array<std::string_view, 22> kBody = {
    "",
    "                    RESISTIVE MATCHING-PADS & ATTENUATORS",
    "",
    "For given source and load resistances and required attenuation this program",
    "calculates the resistor values of T and Pi networks and minimum-loss pads.",
    "",
    "After calculating exact resistor values for a network there is a facility to",
    "insert values from the various resistor tolerance ranges. After each insert-",
    "tion the network's changed attenuation is automatically re-calculated. The",
    "facility allows attenuator in-circuit performance to be predicted.",
    "",
    "If an attenuation less than the minimum allowed by the source and load is put",
    "in the program then one of the resistors will have a negative value. The requ-",
    "ired attenuation must then be increased to the minimum value or more. Minimum-",
    "loss matching pads can be used to prevent reflections and echos originating at",
    "mis-matched junctions of different transmission systems.",
    "",
    "The program also computes the mismatch loss which occurs when source and load",
    "are directly connected. It is relative to the maximum possible power in the",
    "load when source and load are impedance matched using an ideal transformer.",
    "",
    "Percent alongside resistors is % of input power dissipated in the resistor.",
};

// The heading (row 2) is yellow, the window's own colour; from row 4 on the text is light cyan.
constexpr std::size_t kFirstLightCyanRow = 4;

constexpr std::string_view kKeyPrompt = " E(nter data now)  or  Q(uit program) ....   ";

}  // namespace

void INTRODUCTION(Console& console) {
  W6(console);
  console.write(kBanner);

  W5(console);
  for (std::size_t row = 1; row <= kBody.size(); ++row) {
    if (row == kFirstLightCyanRow)
      console.TEXTCOLOR(LIGHTCYAN);
    console.write(kBody[row - 1]);
    // The last row has no line end; row 23 of the window (screen row 24) stays blank.
    if (row < kBody.size())
      console.write_line_end();
  }

  W25(console);
  console.write(kKeyPrompt);
}

}  // namespace padcalc

#pragma once
// What `padcalc --help` prints: what the program is for, its keys, scripted use and where the
// manual and the web page are (PADCALC_PAGE_FILE, where the package installs the page:
// web/CMakeLists.txt). The full account of every key and limit is the manual page, padcalc(1).

#include <string_view>

namespace padcalc {

inline constexpr std::string_view kUsageText =
    "Usage: padcalc [-h | --help | --version]\n"
    "\n"
    "A full-screen calculator for resistive attenuators and matching pads. Give it\n"
    "a source resistance, a load resistance and an attenuation in dB: it designs a\n"
    "T pad and a Pi pad between them, shows the minimum-loss pad and the mismatch\n"
    "loss of a direct connection, and predicts what a pad really does once you\n"
    "replace one of its resistors by a value of your own. Run it without arguments\n"
    "in a terminal of at least 80 columns and 25 rows.\n"
    "\n"
    "Keys (lower case works too):\n"
    "  E, Q      on the introduction page: enter the start values, or quit\n"
    "  1, 2, 3   type your own R1, R2 or R3; the Pi pad is redesigned to match\n"
    "  A, B, C   type your own Ra, Rb or Rc; the T pad is redesigned to match\n"
    "  9, 0      step the attenuation down or up\n"
    "  G         the minimum-loss pad\n"
    "  S, L, D   type a new source resistance, load resistance or attenuation\n"
    "  4 to 8    redesign both pads for the current attenuation\n"
    "  I         back to the introduction page\n"
    "  Q         quit; Ctrl-C ends at once, Ctrl-Z suspends (fg resumes)\n"
    "\n"
    "Scripted use: when standard input is not a terminal, padcalc reads its keys\n"
    "from it (a line end is Enter) and prints the final screen as 25 lines of text:\n"
    "  printf 'E50 600 20\\n' | padcalc\n"
    "\n"
    "Options:\n"
    "  -h, --help  show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "The manual: man padcalc. For designs from the command line and from standard\n"
    "resistor values: padtool --help, man padtool. The same in a web browser, with\n"
    "nothing sent anywhere, where the package holds the page: open\n"
    "  " PADCALC_PAGE_FILE "\n";

}  // namespace padcalc

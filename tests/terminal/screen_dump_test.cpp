#include "terminal/screen_dump.hpp"

#include <gtest/gtest.h>

namespace padcalc {
namespace {

TEST(ScreenDump, TwentyFiveRowsOfUtf8WithoutTrailingBlanks) {
  ScreenBuffer screen;
  screen.at(1, 1).ch = 'A';
  screen.at(80, 1).ch = 'Z';        // a full row keeps all 80 characters
  screen.at(3, 2).ch = 221;         // the half block
  screen.at(2, 2).ch = 0;           // byte 0 inside a row shows as a blank
  screen.at(10, 3).ch = 0;          // and at its end counts as trailing blank
  screen.at(5, 25) = {'x', 14, 4};  // colours are not part of the text
  const std::string dump = screen_dump(screen);
  const std::string expected = "A" + std::string(78, ' ') + "Z\n" + "  \xE2\x96\x8C\n" + "\n" +
                               std::string(21, '\n') + "    x\n";
  EXPECT_EQ(dump, expected);
}

TEST(ScreenDump, BlankScreenIsTwentyFiveEmptyLines) {
  EXPECT_EQ(screen_dump(ScreenBuffer{}), std::string(25, '\n'));
}

}  // namespace
}  // namespace padcalc

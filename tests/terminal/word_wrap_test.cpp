// Breaking the size request into lines for a narrow terminal.

#include "terminal/word_wrap.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/curses_screen.hpp"

namespace padcalc {
namespace {

using Lines = std::vector<std::string>;

TEST(WordWrap, BreaksAtBlanksWithinTheWidth) {
  struct Case {
    const char* text;
    int width;
    Lines lines;
  };
  const Case cases[] = {
      {"make it larger", 80, {"make it larger"}},
      {"make it larger", 14, {"make it larger"}},  // exactly the width
      {"make it larger", 13, {"make it", "larger"}},
      {"make it larger", 7, {"make it", "larger"}},
      {"make it larger", 6, {"make", "it", "larger"}},
      {"  make   it  ", 80, {"make it"}},   // blanks at the ends and between words collapse
      {"columns", 3, {"col", "umn", "s"}},  // a word wider than a line, in pieces
      {"a columns b", 3, {"a", "col", "umn", "s b"}},
      {"abcdef", 3, {"abc", "def"}},
      {"x", 1, {"x"}},
      {"", 10, {}},
      {"   ", 10, {}},
      {"text", 0, {}},
      {"text", -4, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wrap_words(c.text, c.width), c.lines) << '"' << c.text << "\" in " << c.width;
}

// Every line fits, and the characters come back all and in order, at any width.
TEST(WordWrap, TheSizeRequestReadsWholeAtEveryWidth) {
  std::string letters = CursesScreen::kSizeRequest;
  std::erase(letters, ' ');
  for (int width = 1; width <= 100; ++width) {
    std::string joined;
    for (const std::string& line : wrap_words(CursesScreen::kSizeRequest, width)) {
      EXPECT_LE(static_cast<int>(line.size()), width);
      EXPECT_FALSE(line.empty());
      joined += line;
    }
    std::erase(joined, ' ');
    EXPECT_EQ(joined, letters) << "width " << width;
  }
  EXPECT_EQ(wrap_words(CursesScreen::kSizeRequest, 40),
            (Lines{"Please make the terminal at least 80", "columns wide and 25 rows high."}));
}

}  // namespace
}  // namespace padcalc

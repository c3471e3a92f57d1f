#include "terminal/cp437.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>

namespace padcalc {
namespace {

TEST(Cp437, ShowsTheGlyphsOfATextModeDisplay) {
  struct Case {
    int code;
    char32_t glyph;
  };
  const Case cases[] = {
      {0, U' '},        {1, U'\u263A'},   {3, U'\u2665'},   {13, U'\u266A'},  {27, U'\u2190'},
      {32, U' '},       {65, U'A'},       {126, U'~'},      {127, U'\u2302'}, {128, U'\u00C7'},
      {130, U'\u00E9'}, {176, U'\u2591'}, {179, U'\u2502'}, {196, U'\u2500'}, {205, U'\u2550'},
      {219, U'\u2588'}, {221, U'\u258C'}, {222, U'\u2590'}, {224, U'\u03B1'}, {227, U'\u03C0'},
      {230, U'\u00B5'}, {241, U'\u00B1'}, {248, U'\u00B0'}, {253, U'\u00B2'}, {254, U'\u25A0'},
      {255, U'\u00A0'},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cp437_to_unicode(static_cast<std::uint8_t>(c.code)), c.glyph) << "byte " << c.code;
  for (int code = 32; code < 127; ++code)
    EXPECT_EQ(cp437_to_unicode(static_cast<std::uint8_t>(code)), static_cast<char32_t>(code));
}

// Each byte must look different from every other (only byte 0 shares the blank), and each
// glyph must take exactly one terminal column, or every cell after it on the row would shift.
TEST(Cp437, EveryByteHasItsOwnSingleWidthGlyph) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  std::set<char32_t> seen;
  for (int code = 1; code < 256; ++code) {
    const char32_t glyph = cp437_to_unicode(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(seen.insert(glyph).second) << "byte " << code << " repeats a glyph";
    EXPECT_EQ(wcwidth(static_cast<wchar_t>(glyph)), 1) << "byte " << code;
  }
  std::setlocale(LC_CTYPE, "C");
}

TEST(Cp437, TypedCharactersMapBackToTheirBytes) {
  for (int code = 32; code < 256; ++code) {
    const auto back = unicode_to_cp437(cp437_to_unicode(static_cast<std::uint8_t>(code)));
    ASSERT_TRUE(back.has_value()) << "byte " << code;
    EXPECT_EQ(*back, code);
  }
  // Neither the glyphs of the control range nor characters outside the code page give a byte.
  for (char32_t c : {U'\u263A', U'\u266A', U'\u25D8', U'\u2190', U'\u20AC', U'\u00C0', U'\t'})
    EXPECT_FALSE(unicode_to_cp437(c).has_value()) << static_cast<unsigned>(c);
}

TEST(Cp437, EncodesUtf8) {
  std::string text;
  for (char32_t c : {U'A', U'\u00E9', U'\u258C', U'\U0001F600'})
    append_utf8(text, c);
  EXPECT_EQ(text, "A\xC3\xA9\xE2\x96\x8C\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace padcalc

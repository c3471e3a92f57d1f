// Reading the list of pads --pad takes.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "padtool/request/pad_list.hpp"

namespace padtool {
namespace {

// The names read_pad_list may return; the error text lists them in this order followed by all, and
// all expands to exactly this order.
constexpr std::array<std::string_view, 6> kOffered{"t", "pi", "bridged-t", "h", "o", "l"};

TEST(PadList, NamesInTheOrderTypedEachOnce) {
  struct Good {
    const char* text;
    std::vector<std::string_view> names;
  };
  // Case is folded (T reads as t), a repeat keeps only its first place (o,h,o gives o,h), and ALL
  // works like all.
  const Good cases[] = {
      {"t,pi", {"t", "pi"}},
      {"l,T", {"l", "t"}},
      {"bridged-t", {"bridged-t"}},
      {"o,h,o", {"o", "h"}},
      {"all", {"t", "pi", "bridged-t", "h", "o", "l"}},
      {"ALL", {"t", "pi", "bridged-t", "h", "o", "l"}},
  };
  for (const Good& c : cases) {
    const PadList list = read_pad_list(c.text, kOffered);
    ASSERT_TRUE(list) << c.text;
    EXPECT_EQ(*list, c.names) << c.text;
  }
}

TEST(PadList, AnythingElseIsOneLineNamingTheWord) {
  struct Bad {
    const char* text;
    const char* error;
  };
  // An empty word, as left by a doubled or trailing comma, is reported as ''; a space is no
  // separator, so 't pi' stays one word.
  const Bad cases[] = {
      {"x", "'x' is none of t, pi, bridged-t, h, o, l, all"},
      {"", "'' is none of t, pi, bridged-t, h, o, l, all"},
      {"t,,pi", "'' is none of t, pi, bridged-t, h, o, l, all"},
      {"t,", "'' is none of t, pi, bridged-t, h, o, l, all"},
      {"t,all", "'all' is none of t, pi, bridged-t, h, o, l, all ('all' stands alone)"},
      {"bridged_t", "'bridged_t' is none of t, pi, bridged-t, h, o, l, all"},
      {"t pi", "'t pi' is none of t, pi, bridged-t, h, o, l, all"},
  };
  for (const Bad& c : cases) {
    const PadList list = read_pad_list(c.text, kOffered);
    // A failed list converts to false and carries its message in reason().
    ASSERT_FALSE(list) << c.text;
    EXPECT_EQ(list.reason(), c.error);
  }
}

}  // namespace
}  // namespace padtool

// The fixed screen regions and their colours.
#include "console/windows.hpp"

#include "console/colours.hpp"

namespace padcalc {

namespace {

// One fixed window: its corners in screen coordinates, inclusive, its text and background colours,
// and whether selecting it also clears it.
struct Region {
  int left, top, right, bottom;  // screen columns and rows, inclusive
  int text, background;
  bool cleared;  // cleared whenever selected
};

void select(Console& console, const Region& r) {
  console.WINDOW(r.left, r.top, r.right, r.bottom);
  console.TEXTCOLOR(r.text);
  console.TEXTBACKGROUND(r.background);
  // Clearing comes after the window and both colours are set, so it acts on this region in its own
  // colours.
  if (r.cleared)
    console.CLRSCR();
}

}  // namespace

// W3 and W7 share rows 1 to 5, split between columns 41 and 42, and neither is cleared, so
// selecting one leaves the other's text standing.
void W3(Console& c) {
  select(c, {1, 1, 41, 5, WHITE, RED, false});
}
void W4(Console& c) {
  select(c, {1, 6, 80, 22, YELLOW, BLUE, false});
}
void W5(Console& c) {
  select(c, {1, 2, 80, 24, YELLOW, BLACK, true});
}
void W6(Console& c) {
  select(c, {1, 1, 80, 1, WHITE, RED, true});
}
void W7(Console& c) {
  select(c, {42, 1, 80, 5, WHITE, BLUE, false});
}
void W23(Console& c) {
  select(c, {1, 23, 80, 23, BLACK, LIGHTGRAY, true});
}
void W24(Console& c) {
  select(c, {1, 24, 80, 24, BLACK, LIGHTGRAY, true});
}
void W25(Console& c) {
  select(c, {1, 25, 80, 25, YELLOW, RED, true});
}

}  // namespace padcalc

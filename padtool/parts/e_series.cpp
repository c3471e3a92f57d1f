/*
 * Maps each series to its name, its decade of significant digits and its digit count through one
 * table, kSeries, so every public lookup reads the same row. The row for a series is found by its
 * enumerator's value, so the rows must stay in the enum's order, E6 to E192. Names are matched
 * without regard to case by upper-casing the name given and comparing it with the table's names.
 */
#include "padtool/parts/e_series.hpp"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace padtool {

namespace {

constexpr std::array<int, 6> kE6{10, 15, 22, 33, 47, 68};

constexpr std::array<int, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

constexpr std::array<int, 24> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// The three-digit decades, which kSeries gives digits = 3; the tables above it hold two digits and
// get digits = 2.
constexpr std::array<int, 48> kE48{100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                   178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                   316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                   562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};

constexpr std::array<int, 96> kE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

constexpr std::array<int, 192> kE192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// One row of kSeries. `decade` views one of the arrays above, which live for the whole program, so
// the span stays valid.
struct Entry {
  ESeries series;
  std::string_view name;
  std::span<const int> decade;
  int digits;
};

// Row i must hold the series whose enumerator has value i, since entry() indexes this array by
// that value.
constexpr std::array<Entry, 6> kSeries{{
    {.series = ESeries::kE6, .name = "E6", .decade = kE6, .digits = 2},
    {.series = ESeries::kE12, .name = "E12", .decade = kE12, .digits = 2},
    {.series = ESeries::kE24, .name = "E24", .decade = kE24, .digits = 2},
    {.series = ESeries::kE48, .name = "E48", .decade = kE48, .digits = 3},
    {.series = ESeries::kE96, .name = "E96", .decade = kE96, .digits = 3},
    {.series = ESeries::kE192, .name = "E192", .decade = kE192, .digits = 3},
}};

// Casts the enumerator to an index and reads that row, which is correct only while kSeries is in
// enum order.
const Entry& entry(ESeries series) {
  return kSeries[static_cast<int>(series)];
}

// Only `a` is upper-cased, so `b` must already be upper-case, as the table's names are. Example:
// "e24" against "E24" has equal length, 'e' becomes 'E', and the digits match, so the result is
// true. "E2" against "E24" returns false at the length check.
bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != b[i])
      return false;
  return true;
}

}  // namespace

std::string_view e_series_name(ESeries series) {
  return entry(series).name;
}

// The rows are tried in table order and the first match is returned. The table's names are
// distinct, so at most one row can match. An empty or unknown name gives none.
std::optional<ESeries> e_series_from_name(std::string_view name) {
  for (const Entry& e : kSeries)
    if (same_name(name, e.name))
      return e.series;
  return std::nullopt;
}

// Copies each name into an owned string, from E6 to E192.
std::vector<std::string> e_series_names() {
  std::vector<std::string> names;
  for (const Entry& e : kSeries)
    names.emplace_back(e.name);
  return names;
}

std::span<const int> e_series_decade(ESeries series) {
  return entry(series).decade;
}

int e_series_digits(ESeries series) {
  return entry(series).digits;
}

}  // namespace padtool

/*
 * Reads a request's comma-separated frequencies into hertz, refusing them beside --freq, --points
 * or --linear. It leaves ordering and range rules to check_listed_frequencies.
 */
#include "padtool/request/listed_frequencies.hpp"

#include <string>
#include <string_view>

#include "padtool/request/argument_checks.hpp"
#include "padtool/request/unit_quantity.hpp"
#include "padtool/rf/frequency_grid.hpp"

namespace padtool {

std::vector<Extended> listed_frequencies_argument(const Request& t) {
  if (!t.freq.empty())
    throw BadArgument("--frequencies: give the sweep as --freq or as frequencies, not both");
  if (!t.points.empty() || t.linear)
    throw BadArgument(std::string(t.linear ? "--linear" : "--points") +
                      " spaces a --freq sweep; listed frequencies are taken as they are");
  std::vector<Extended> hz;
  std::string_view rest = t.frequencies;
  // Each pass reads the text up to the next comma; with no comma left, substr takes the rest and
  // the loop ends after it. An empty piece from a doubled or trailing comma still goes to
  // read_quantity, and the first piece it refuses is the one quoted.
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view text = rest.substr(0, comma);
    const auto value = read_quantity(text, QuantityKind::kFrequency);
    if (!value)
      throw BadArgument("--frequencies: " + quoted(std::string(text)) + " is not a frequency (" +
                        unit_symbols(QuantityKind::kFrequency) + ")");
    hz.push_back(*value);
    if (comma == std::string_view::npos)
      break;
    rest.remove_prefix(comma + 1);
  }
  // The list's own check runs only after every piece has been read, and its reason follows the
  // option's name.
  if (const Checked<void> check = check_listed_frequencies(hz); !check)
    throw BadArgument("--frequencies: " + check.reason());
  return hz;
}

}  // namespace padtool
